#pragma once

#include <functional>

namespace platform {

/// Reads the application's clock, in seconds.
using Uptime = std::function<double()>;

} // namespace platform
