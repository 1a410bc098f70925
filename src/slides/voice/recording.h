#pragma once

#include "engine/task.h"
#include "platform/microphone.h"

#include <QString>

namespace velmora {

/// Values of a slide's "IsVoiceSuccessSlide".
inline constexpr int passedResult = 1, skippedResult = 3;

/// The full path of the learner's recording of a slide. The file outlives the page and the process.
QString recordingPath(int kind, const QString& slide_detail_seq);

/// A recording is judged by its loudness alone. An empty one fails.
bool isLoudEnough(const platform::Clip& clip);

/// One attempt at the microphone at a time. The microphone is held only from `StartMicRoutine` to `finish`.
class Recorder {
public:
    /// The longest time limit that a page may set.
    static constexpr int longestSeconds = 10;

    /// Asks for the permission when it is missing and opens the microphone, trying twice. It may end without a capture.
    engine::Task StartMicRoutine();
    bool isCapturing() const { return m_capture != nullptr; }
    /// Releases the microphone and returns what it heard.
    platform::Clip finish();
    void discard() { m_capture.reset(); }

private:
    std::unique_ptr<platform::Capture> m_capture;
};

} // namespace velmora
