/*
 * Makes test tones: sine waves of amplitude 0.5 that start at zero, so 1 second at 48000 frames
 * per second gives 48000 samples.
 */
#pragma once

#include "platform/clip.h"

#include <cmath>
#include <numbers>

namespace platform::testing {

inline Clip sine(double hertz, double seconds, int rate)
{
    Clip clip{.rate = rate};
    for (int frame = 0; frame < seconds * rate; ++frame)
        clip.samples.push_back(0.5F * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * frame / rate)));
    return clip;
}

} // namespace platform::testing
