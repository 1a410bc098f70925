#include "engine/photo_file.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int largestSide = 8192;
constexpr qint64 mostPixels = 4096 * 4096;
/// Banners and panoramas stay well within this; a picture longer than this for its width is not one.
constexpr int steepestProportion = 20;
/// Where the end mark must lie. Coded picture data never holds either mark, so finding one there means the end.
constexpr qint64 tailBytes = 1024;

struct Format {
    QByteArray name;
    QByteArray firstBytes;
    QByteArray endMark;
};

const Format formats[] = {
    {"png", "\x89PNG\r\n\x1a\n", "IEND\xAE\x42\x60\x82"}, // the last chunk, with its checksum
    {"jpeg", "\xFF\xD8\xFF", "\xFF\xD9"},
};

bool isShowable(QSize size)
{
    if (size.isEmpty() || std::max(size.width(), size.height()) > largestSide)
        return false;
    return qint64(size.width()) * size.height() <= mostPixels &&
           std::max(size.width(), size.height()) <= qint64(steepestProportion) * std::min(size.width(), size.height());
}

} // namespace

PhotoFile::PhotoFile(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        return;
    const QByteArray start = m_file.peek(8);
    const auto format =
        std::ranges::find_if(formats, [&start](const Format& format) { return start.startsWith(format.firstBytes); });
    if (format == std::end(formats))
        return;
    // A file cut short keeps its header, and the JPEG reader takes what is missing as grey.
    if (!m_file.seek(std::max<qint64>(0, m_file.size() - tailBytes)) ||
        !m_file.read(tailBytes).contains(format->endMark) || !m_file.seek(0))
        return;

    auto reader = std::make_unique<QImageReader>(&m_file, format->name);
    reader->setAutoDetectImageFormat(false);
    if (const QSize size = reader->size(); isShowable(size)) {
        m_format = format->name;
        m_size = size;
        m_reader = std::move(reader);
    }
}

} // namespace engine
