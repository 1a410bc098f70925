#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

/// Sound held in memory.
struct Clip {
    /// From -1 to 1, channels interleaved.
    std::vector<float> samples{};
    int channels = 1;
    int rate = 0;

    /// Samples per channel.
    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

/// Decodes a whole WAV or MP3 file or resource; nothing when it is missing or is not sound.
std::optional<Clip> loadClip(const QString& path);

/// How a sample scaled by 32767 becomes a whole number.
enum class Rounding { Nearest, TowardZero };

/// The clip as a 16-bit PCM WAV file with the canonical 44-byte header.
QByteArray encodeWav(const Clip& clip, Rounding rounding = Rounding::Nearest);

/// Writes encodeWav() to `path`, whole or not at all, making missing folders.
[[nodiscard]] bool saveWav(const Clip& clip, const QString& path, Rounding rounding = Rounding::Nearest);

} // namespace platform
