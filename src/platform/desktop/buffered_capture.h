#pragma once

#include "platform/microphone.h"

#include <cstddef>

namespace platform {

/// The looping buffer that the real and the simulated microphone both record into.
class BufferedCapture : public Capture {
public:
    BufferedCapture(int bufferSeconds, int rate)
        : m_clip{.samples = std::vector<float>(static_cast<size_t>(bufferSeconds) * static_cast<size_t>(rate)),
                 .rate = rate}
    {
    }

    int position() final
    {
        catchUp();
        return static_cast<int>(m_written % m_clip.samples.size());
    }

    void stop() final
    {
        catchUp();
        m_stopped = true;
        release();
    }

    const Clip& clip() final
    {
        catchUp();
        return m_clip;
    }

protected:
    /// Appends what has been heard since the last call.
    virtual void collect() = 0;
    virtual void release() {}

    void append(float sample) { m_clip.samples[m_written++ % m_clip.samples.size()] = sample; }
    size_t written() const { return m_written; }
    int rate() const { return m_clip.rate; }

private:
    void catchUp()
    {
        if (!m_stopped)
            collect();
    }

    Clip m_clip;
    size_t m_written = 0;
    bool m_stopped = false;
};

} // namespace platform
