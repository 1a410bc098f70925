#pragma once

#include "platform/desktop/mixer.h"

#include <functional>
#include <memory>

namespace platform {

/// Takes a mixer's sound to the loudspeaker, on a thread of its own so that a slow frame is not heard.
class SoundCard {
public:
    virtual ~SoundCard() = default;

    /// The card rests while the mixer is silent; call this when there is something to play again.
    virtual void wake() = 0;
};

/// Gives null when there is no card. The mixer must outlive the card.
using SoundCardOpener = std::function<std::unique_ptr<SoundCard>(Mixer&)>;

/// Loads the sound devices' module the first time it is called.
std::unique_ptr<SoundCard> openDefaultSoundCard(Mixer& mixer);

} // namespace platform
