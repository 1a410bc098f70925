#pragma once

#include <QFile>
#include <QImageReader>

#include <memory>

namespace engine {

/// A picture file from outside, opened only when it is what the content uses: PNG or JPEG, as its first bytes say
/// whatever its name, whole to its end mark, and of dimensions that a screen can show. Anything else is not a picture
/// here: another format would bring its own reader (SVG names other files), and a strip of a few thousand pixels to
/// one is only a way to make a box cost gigabytes.
class PhotoFile {
public:
    explicit PhotoFile(const QString& path);

    bool isReadable() const { return m_reader != nullptr; }
    /// In the file's own pixels, from its header; empty when it is not readable.
    QSize size() const { return m_size; }
    /// Null when it is not readable. Its format is fixed: it never guesses another.
    QImageReader* reader() const { return m_reader.get(); }
    /// JPEG decodes fewer pixels for a smaller size; other formats decode them all and scale afterwards.
    bool scalesWhileDecoding() const { return m_format == "jpeg"; }

private:
    QFile m_file;
    QByteArray m_format;
    QSize m_size;
    std::unique_ptr<QImageReader> m_reader;
};

} // namespace engine
