#pragma once

#include "synth.h"

namespace velmora::sounds {

/// Throws std::invalid_argument when there is no tune of that name.
const Tune& tuneNamed(std::string_view name);

} // namespace velmora::sounds
