#pragma once

#include "platform/sound_file.h"

#include <atomic>
#include <memory>
#include <span>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace platform {

/// The mixer works in interleaved stereo at this rate.
inline constexpr int MixRate = 44100;
inline constexpr int MixChannels = 2;

/// One sounding clip: decodes it as it goes, slows it down and converts it to the mixer's format.
/// mixInto() runs on the sound card's thread; the rest may be called from the main thread meanwhile.
class Voice {
public:
    /// A `tempo` below 1 plays more slowly at the same pitch.
    Voice(std::unique_ptr<SoundFile> file, double tempo);
    ~Voice();

    void setGain(float gain) { m_gain = gain; }
    void setLoop(bool loop) { m_loop = loop; }
    bool finished() const { return m_finished; }

    /// Adds the next stretch of sound to `mix`.
    void mixInto(std::span<float> mix);

private:
    bool decodeMore();
    std::vector<float> stretch(const std::vector<float>& block);

    std::unique_ptr<SoundFile> m_file;
    std::unique_ptr<soundtouch::SoundTouch> m_stretcher;
    /// Decoded samples in the file's own format, and the frame among them that sounds next.
    std::vector<float> m_decoded;
    double m_cursor = 0;
    bool m_fileEnded = false;

    std::atomic<float> m_gain = 1.0F;
    std::atomic<bool> m_loop = false;
    std::atomic<bool> m_finished = false;
};

} // namespace platform
