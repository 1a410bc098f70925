/*
 * Writes clips to WAV files in the data folder and cuts the quiet start and end off a clip. The
 * functions keep no state and do not depend on each other; trimming builds a new clip and leaves
 * its source unchanged.
 */
#include "listening/speech/voice_wav_utlity.h"

#include "core/log.h"
#include "core/paths.h"
#include "platform/services.h"

#include <cmath>

namespace velmora::VoiceWavUtlity {

using platform::Clip;

bool Save(QString filename, const Clip& clip)
{
    // "take" becomes "take.wav" and "take.WAV" stays, but "take.mp3" becomes "take.mp3.wav". The
    // ending is added first, so the path check sees the name that will be written.
    if (!filename.endsWith(".wav", Qt::CaseInsensitive))
        filename += ".wav";
    const QString path = pathWithin(platform::services().folders->data(), filename);
    if (path.isEmpty())
        return false;
    logDebug("Saving audio clip too: " + path);
    return platform::saveWav(clip, path, platform::Rounding::TowardZero);
}

std::optional<Clip> TrimSilence(const Clip& clip, float min)
{
    // A frame is one sample for each channel, stored side by side. The index is widened before the
    // multiplication so that a long clip cannot overflow int.
    const auto frameAt = [&](int frame) { return clip.samples.begin() + std::ptrdiff_t(frame) * clip.channels; };
    const auto isLoud = [&](int frame) {
        return std::any_of(frameAt(frame), frameAt(frame + 1), [min](float sample) { return std::abs(sample) > min; });
    };
    // A tenth of a second in frames, 1600 at 16000 Hz. If the loud frames of a 48000-frame clip
    // run from 10000 to 20000, begin is 8400 and end is 21600.
    const int pad = clip.rate / 10;

    int firstLoud = 0;
    while (firstLoud < clip.frames() && !isLoud(firstLoud))
        ++firstLoud;
    const int begin = std::max(0, firstLoud - pad);

    int lastLoud = clip.frames() - 1;
    while (lastLoud > begin && !isLoud(lastLoud))
        --lastLoud;
    const int end = std::min(lastLoud + pad, clip.frames() - 1);

    // An empty clip ends here: begin is 0 and end is -1, so no iterator is formed from them.
    if (end <= begin) {
        logDebug("Clip trimmed to 0 length");
        return std::nullopt;
    }
    Clip trimmed{.samples = {frameAt(begin), frameAt(end)}, .channels = clip.channels, .rate = clip.rate};
    logDebug(QString("Clip trimmed to: %1/%2").arg(clip.samples.size()).arg(trimmed.samples.size()));
    return trimmed;
}

std::optional<Clip> TrimSilence(std::vector<float> samples, float min, int channels, int hz)
{
    return TrimSilence({.samples = std::move(samples), .channels = channels, .rate = hz}, min);
}

} // namespace velmora::VoiceWavUtlity
