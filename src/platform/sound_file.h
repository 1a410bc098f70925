#pragma once

#include <QFile>

#include <memory>
#include <sndfile.h>
#include <vector>

namespace platform {

/// A WAV or MP3 file or resource, decoded piece by piece. Opening it reads little more than the header.
class SoundFile {
public:
    /// Null when the file is missing, empty or not sound.
    static std::unique_ptr<SoundFile> open(const QString& path);

    explicit SoundFile(const QString& path);
    ~SoundFile();

    int channels() const { return m_info.channels; }
    int rate() const { return m_info.samplerate; }
    double seconds() const { return static_cast<double>(m_info.frames) / rate(); }

    /// The next samples, channels interleaved; empty at the end.
    std::vector<float> readBlock();
    void rewind();

private:
    QFile m_file;
    SF_INFO m_info{};
    SNDFILE* m_decoder = nullptr;
};

} // namespace platform
