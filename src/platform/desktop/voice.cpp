/*
 * Turns a sound file into stereo at the mixer's rate, a block at a time. mixInto() walks a
 * fractional cursor over m_decoded and calls decodeMore() when it runs short, which reads the file
 * and, for a changed tempo, passes the block through stretch(). The buffer and cursor have no lock
 * and belong to the mixing thread; only the atomic gain, loop and finished values are shared.
 */
#include "platform/desktop/voice.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// SoundTouch throws beyond these, and a downloaded file may claim anything.
bool canStretch(const SoundFile& file)
{
    return file.channels() <= SOUNDTOUCH_MAX_CHANNELS && file.rate() >= 8000 && file.rate() <= 192000;
}

} // namespace

Voice::Voice(std::unique_ptr<SoundFile> file, double tempo) : m_file(std::move(file))
{
    // Without a stretcher the clip plays at its own tempo, even if another was asked for.
    if (tempo == 1.0 || !canStretch(*m_file))
        return;
    m_stretcher = std::make_unique<soundtouch::SoundTouch>();
    m_stretcher->setChannels(static_cast<uint>(m_file->channels()));
    m_stretcher->setSampleRate(static_cast<uint>(m_file->rate()));
    m_stretcher->setTempo(tempo);
    // The library's defaults suit music; speech echoes with windows that long.
    m_stretcher->setSetting(SETTING_SEQUENCE_MS, 40);
    m_stretcher->setSetting(SETTING_SEEKWINDOW_MS, 15);
    m_stretcher->setSetting(SETTING_OVERLAP_MS, 8);
}

Voice::~Voice() = default;

void Voice::mixInto(std::span<float> mix)
{
    const auto channels = static_cast<size_t>(m_file->channels());
    // File frames per output frame: a 22050 Hz file gives 0.5, so every second output frame falls
    // halfway between two file frames.
    const double step = static_cast<double>(m_file->rate()) / MixRate;
    const float gain = m_gain;

    for (size_t out = 0; out + MixChannels <= mix.size(); out += MixChannels, m_cursor += step) {
        // Interpolation needs the frame at the cursor and the one after it: at 9.5 in mono, 11
        // samples. This loops because the stretcher may take a block and give nothing back yet.
        while ((static_cast<size_t>(m_cursor) + 2) * channels > m_decoded.size()) {
            if (!decodeMore()) {
                m_finished = true;
                return;
            }
        }
        const auto frame = static_cast<size_t>(m_cursor);
        const auto between = static_cast<float>(m_cursor - static_cast<double>(frame));
        for (size_t side = 0; side < MixChannels; ++side) {
            // Mono feeds both sides from channel 0, and channels beyond the second are not heard.
            const size_t at = frame * channels + std::min(side, channels - 1);
            mix[out + side] += gain * std::lerp(m_decoded[at], m_decoded[at + channels], between);
        }
    }
}

bool Voice::decodeMore()
{
    if (m_fileEnded)
        return false;

    const auto channels = static_cast<size_t>(m_file->channels());
    // A step above 1 can carry the cursor past the buffer. With 10 frames and a cursor of 11.5, 10
    // are dropped and 1.5 remains to skip in the next block.
    const size_t spentFrames = std::min(static_cast<size_t>(m_cursor), m_decoded.size() / channels);
    m_decoded.erase(m_decoded.begin(), m_decoded.begin() + static_cast<std::ptrdiff_t>(spentFrames * channels));
    m_cursor -= static_cast<double>(spentFrames);

    auto block = m_file->readBlock();
    // Looping is decided only at the end of a pass. If the file is still empty after rewinding,
    // the voice ends instead of spinning here.
    if (block.empty() && m_loop) {
        m_file->rewind();
        block = m_file->readBlock();
    }
    m_fileEnded = block.empty();
    if (m_stretcher)
        block = stretch(block);
    m_decoded.insert(m_decoded.end(), block.begin(), block.end());
    return true;
}

std::vector<float> Voice::stretch(const std::vector<float>& block)
{
    const auto channels = static_cast<size_t>(m_file->channels());
    // An empty block marks the end of the file, so the samples the stretcher still holds are
    // pushed out.
    if (block.empty())
        m_stretcher->flush();
    else
        m_stretcher->putSamples(block.data(), static_cast<uint>(block.size() / channels));

    const uint frames = m_stretcher->numSamples();
    std::vector<float> stretched(frames * channels);
    if (frames > 0)
        m_stretcher->receiveSamples(stretched.data(), frames);
    return stretched;
}

} // namespace platform
