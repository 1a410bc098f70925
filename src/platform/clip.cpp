/*
 * Reads a sound file block by block into float samples, and writes such samples as a WAV file that
 * is first built whole in memory.
 */
#include "platform/clip.h"

#include "platform/sound_file.h"
#include "platform/whole_file.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace platform {

std::optional<Clip> loadClip(const QString& path)
{
    const auto file = SoundFile::open(path);
    if (!file)
        return std::nullopt;
    Clip clip{.channels = file->channels(), .rate = file->rate()};
    for (auto block = file->readBlock(); !block.empty(); block = file->readBlock())
        clip.samples.insert(clip.samples.end(), block.begin(), block.end());
    return clip;
}

QByteArray encodeWav(const Clip& clip, Rounding rounding)
{
    constexpr quint32 HeaderSize = 44;
    constexpr quint32 FormatSize = 16;
    constexpr quint16 Pcm = 1;
    constexpr quint16 Bits = 16;
    // Bytes for one sample of every channel: 2 for mono, 4 for stereo.
    const auto frameSize = static_cast<quint16>(clip.channels * Bits / 8);
    const auto dataSize = static_cast<quint32>(clip.samples.size() * Bits / 8);

    QByteArray wav;
    wav.reserve(HeaderSize + dataSize);
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size leaves out "RIFF" and this field itself. For 100 mono samples dataSize is 200, so
    // 236 is written and the file has 244 bytes.
    out << HeaderSize - 8 + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    out << FormatSize << Pcm << static_cast<quint16>(clip.channels) << static_cast<quint32>(clip.rate)
        << static_cast<quint32>(clip.rate) * frameSize << frameSize << Bits; // a field of 32 bits, whatever the rate
    out.writeRawData("data", 4);
    out << dataSize;
    for (const float sample : clip.samples) {
        // Clamped, because a louder sample would not fit into 16 bits. A sample of 0.5 becomes
        // 16383.5, which Nearest makes 16384 and the bare cast 16383.
        const float scaled = std::clamp(sample, -1.0F, 1.0F) * 32767;
        out << static_cast<qint16>(rounding == Rounding::Nearest ? std::round(scaled) : scaled);
    }
    return wav;
}

bool saveWav(const Clip& clip, const QString& path, Rounding rounding)
{
    QSaveFile file(path);
    // A failed open or write ends the chain before commit(), so an earlier file at `path` stays.
    return openWholeFile(file) && file.write(encodeWav(clip, rounding)) >= 0 && file.commit();
}

} // namespace platform
