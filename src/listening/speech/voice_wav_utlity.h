#pragma once

#include "platform/clip.h"

namespace velmora::VoiceWavUtlity {

inline constexpr int HEADER_SIZE = 44;

/// Writes a 16-bit PCM WAV file into the data folder, adding ".wav" to a name without it. False when it cannot be
/// written, and for a name that would lead out of the folder.
[[nodiscard]] bool Save(QString filename, const platform::Clip& clip);

/// The clip from 0.1 s before its first sample louder than `min`, on any channel, to 0.1 s after its last.
/// Nothing when no sample is left.
std::optional<platform::Clip> TrimSilence(const platform::Clip& clip, float min);
std::optional<platform::Clip> TrimSilence(std::vector<float> samples, float min, int channels, int hz);

} // namespace velmora::VoiceWavUtlity
