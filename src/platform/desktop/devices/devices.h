#pragma once

#include "platform/desktop/sound_card.h"
#include "platform/microphone.h"

#include <functional>
#include <memory>
#include <span>

namespace platform {

/// Fills the span with the next samples; false when there was nothing to play.
using SoundSource = std::function<bool(std::span<float>)>;

/// What the sound devices' module offers. It is loaded when a sound card or a microphone is first opened, so that
/// the libraries of the system's sound stack cost nothing to a start that plays no sound.
struct SoundDevices {
    /// Null when there is no card. The source is called on the card's thread.
    std::unique_ptr<SoundCard> (*openCard)(SoundSource source);
    /// Records from the system's default input; null when there is none.
    std::unique_ptr<Capture> (*startCapture)(int bufferSeconds, int rate);
};

/// The module's own implementations, which only its table refers to.
std::unique_ptr<SoundCard> openSoundCard(SoundSource source);
std::unique_ptr<Capture> startCapture(int bufferSeconds, int rate);

} // namespace platform

/// The module's one entry, found by this name.
extern "C" const platform::SoundDevices velmoraSoundDevices;
