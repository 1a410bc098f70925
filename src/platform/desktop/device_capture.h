#pragma once

#include "platform/microphone.h"

namespace platform {

/// Records from the system's default input; null when there is none. Loads the sound devices' module the first time.
std::unique_ptr<Capture> startDeviceCapture(int bufferSeconds, int rate);

} // namespace platform
