#pragma once

#include "platform/clip.h"

#include <functional>
#include <memory>

namespace platform {

/// A recording into a looping buffer. Destroying it releases the microphone.
class Capture {
public:
    virtual ~Capture() = default;

    /// The write position in samples per channel; it returns to 0 when the buffer is full.
    virtual int position() = 0;
    /// Ends the recording; the position and the buffer stay as they are.
    virtual void stop() = 0;
    /// The whole buffer, silent where nothing has been written yet.
    virtual const Clip& clip() = 0;
};

class Microphone {
public:
    virtual ~Microphone() = default;

    virtual bool hasPermission() const = 0;
    /// Asks the user; `answered` runs in a later frame.
    virtual void requestPermission(std::function<void(bool granted)> answered) = 0;
    /// Starts recording one channel from the default device; null when there is none.
    [[nodiscard]] virtual std::unique_ptr<Capture> start(int bufferSeconds, int rate) = 0;
};

} // namespace platform
