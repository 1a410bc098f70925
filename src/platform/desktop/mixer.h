#pragma once

#include "platform/desktop/voice.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <span>
#include <vector>

namespace platform {

/// Sums the sounding voices. The main thread adds and removes them while the sound card's thread renders.
class Mixer {
public:
    /// The voice must be removed before it is destroyed.
    void add(Voice& voice)
    {
        const std::lock_guard lock(m_mutex);
        m_voices.push_back(&voice);
    }

    void remove(Voice& voice)
    {
        const std::lock_guard lock(m_mutex);
        std::erase(m_voices, &voice);
    }

    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }
    void setVolume(float volume) { m_volume = std::clamp(volume, 0.0F, 1.0F); }
    float volume() const { return m_volume; }

    /// Fills `out` with the next samples; false when there was nothing to play.
    bool render(std::span<float> out)
    {
        std::ranges::fill(out, 0.0F);
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_voices, [](const Voice* voice) { return voice->finished(); });
        if (m_paused || m_voices.empty())
            return false;
        for (Voice* voice : m_voices)
            voice->mixInto(out);
        const float volume = m_volume;
        for (float& sample : out)
            sample = std::clamp(sample * volume, -1.0F, 1.0F);
        return true;
    }

private:
    std::mutex m_mutex;
    std::vector<Voice*> m_voices;
    std::atomic<bool> m_paused = false;
    std::atomic<float> m_volume = 1.0F;
};

} // namespace platform
