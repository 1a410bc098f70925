/*
 * Records the learner's voice, names its file and judges its loudness. StartMicRoutine opens a
 * capture over several frames; finish then takes it, stops it and returns the part that was
 * filled. A caller must check isCapturing in between, as the start can end without a capture.
 */
#include "slides/voice/recording.h"

#include "core/cache_folder.h"
#include "core/log.h"
#include "platform/services.h"

#include <cmath>

namespace velmora {
namespace {

/// The buffer loops, so it must outlast the time limit and the short wait after the stop.
constexpr int bufferSeconds = Recorder::longestSeconds + 1;
constexpr int fallbackRate = 16000;
constexpr double retryDelay = 0.2;

constexpr float referenceLevel = 0.1F; // 0 dB
constexpr float quietestDecibels = -35.0F;

} // namespace

QString recordingPath(int kind, const QString& slide_detail_seq)
{
    return cachePath(QString("audio/slide_template%1_%2_myvoice.wav").arg(kind).arg(slide_detail_seq));
}

bool isLoudEnough(const platform::Clip& clip)
{
    // Guards the division below, which would otherwise be by zero.
    if (clip.samples.empty())
        return false;
    float squares = 0;
    for (const float sample : clip.samples)
        squares += sample * sample;
    const float level = std::sqrt(squares / static_cast<float>(clip.samples.size()));
    // The mean level is compared in decibels relative to 0.1. A level of 0.01 gives -20 and
    // passes; 0.001 gives -40 and fails. Complete silence gives minus infinity and fails as well.
    return 20 * std::log10(level / referenceLevel) >= quietestDecibels;
}

engine::Task Recorder::StartMicRoutine()
{
    discard();
    const auto microphone = platform::services().microphone;
    if (!microphone->hasPermission()) {
        // The flag is shared because the task may be stopped while the question is open; the
        // callback can then still write to it.
        const auto answered = std::make_shared<bool>(false);
        microphone->requestPermission([answered](bool) { *answered = true; });
        while (!*answered)
            co_await engine::nextFrame();
        // The permission itself is read again; the callback only tells that an answer came.
        if (!microphone->hasPermission())
            co_return;
    }
    co_await engine::nextFrame();

    const int outputRate = platform::services().audio->outputRate();
    const int rate = outputRate > 0 ? outputRate : fallbackRate;
    m_capture = microphone->start(bufferSeconds, rate);
    if (m_capture)
        co_return;
    logWarning("The microphone did not start; trying once more");
    co_await engine::seconds(retryDelay);
    m_capture = microphone->start(bufferSeconds, rate);
}

platform::Clip Recorder::finish()
{
    // Moving the capture out ends isCapturing at once, and a second call returns an empty clip.
    const auto capture = std::move(m_capture);
    if (!capture)
        return {};
    capture->stop();
    platform::Clip heard = capture->clip();
    // The position counts frames, each with one sample per channel. Three seconds at 16000 in mono
    // keep 48000 samples and drop the unused rest of the buffer.
    heard.samples.resize(static_cast<size_t>(capture->position()) * static_cast<size_t>(heard.channels));
    return heard;
}

} // namespace velmora
