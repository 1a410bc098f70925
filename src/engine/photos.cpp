#include "engine/photos.h"

#include "engine/photo_file.h"

#include <QCache>
#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

namespace engine::Photos {
namespace {

// The render thread comes here only while the main thread waits for it, so none of this needs a lock.
constexpr qsizetype keptBytes = 3 << 20;
QCache<QString, QImage> recent(keptBytes);
QHash<QString, std::vector<std::function<void()>>> waiting;
bool decodeAtOnce = false;

/// What of the file is decoded, and the size it then takes: never more pixels than the box. A covered box shows only
/// the middle of a picture of other proportions, so only that is decoded.
struct Cut {
    QRect clip;
    QSize size;
};

Cut cutFor(QSize natural, const Request& request)
{
    const QSize box = request.box.expandedTo({1, 1});
    if (request.mode != Qt::KeepAspectRatioByExpanding)
        return {QRect({}, natural), natural.scaled(box, request.mode).expandedTo({1, 1})};
    const QSize shown = box.scaled(natural, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((natural.width() - shown.width()) / 2, (natural.height() - shown.height()) / 2);
    return {QRect(corner, shown), box};
}

/// Shrinking a picture with alpha to less than half its width or height, smooth scaling premultiplies it in a copy of
/// its full size while the original is still held here, and then takes the premultiplication back. Done in place, the
/// first step takes no room of its own. Other sizes are painted, which needs no copy.
QImage scaled(QImage photo, QSize size)
{
    const bool isShrunk = 2 * size.width() < photo.width() || 2 * size.height() < photo.height();
    if (isShrunk && photo.format() == QImage::Format_ARGB32) {
        photo.convertTo(QImage::Format_ARGB32_Premultiplied);
        return photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    }
    return photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage decode(const Request& request)
{
    const PhotoFile file(request.path);
    if (!file.isReadable())
        return {};
    const Cut cut = cutFor(file.size(), request);
    QImageReader& reader = *file.reader();
    if (cut.clip.size() != file.size())
        reader.setClipRect(cut.clip);
    if (file.scalesWhileDecoding())
        reader.setScaledSize(cut.size);
    QImage photo = reader.read();
    return photo.isNull() || photo.size() == cut.size ? photo : scaled(std::move(photo), cut.size);
}

/// A pool of its own, so that no other work waits behind it.
QThreadPool& poolOf(QPointer<QThreadPool>& pool, int threads)
{
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(threads);
    }
    return *pool;
}

/// Each picture takes its full size in memory while it is decoded, so that a screen of photos decoded all at once
/// took many megabytes more than it shows; two at a time still keep a second core busy.
QThreadPool& decoders()
{
    static QPointer<QThreadPool> pool;
    return poolOf(pool, 2);
}

void deliver(const QString& key, const QImage& photo)
{
    // Never counted at more than an eighth of the room: a photo too large to be kept would never be drawn.
    recent.insert(key, new QImage(photo), std::clamp(photo.sizeInBytes(), keptBytes / 256, keptBytes / 8));
    for (const auto& ready : waiting.take(key))
        ready();
}

} // namespace

std::optional<QImage> get(const Request& request, QObject& owner, std::function<void()> ready)
{
    if (decodeAtOnce)
        return decode(request);

    // A damaged file is fetched again under the same name.
    const QString key = QString("%1 %2 %3 %4 ")
                            .arg(request.box.width())
                            .arg(request.box.height())
                            .arg(request.mode)
                            .arg(QFileInfo(request.path).lastModified().toMSecsSinceEpoch()) +
                        request.path;
    if (const QImage* photo = recent.object(key))
        return *photo;

    if (!waiting.contains(key)) {
        decoders().start([key, request] {
            const QImage photo = decode(request);
            if (QCoreApplication* application = QCoreApplication::instance())
                QMetaObject::invokeMethod(application, [key, photo] { deliver(key, photo); });
        });
    }
    waiting[key].emplace_back([alive = QPointer(&owner), ready = std::move(ready)] {
        if (alive)
            ready();
    });
    return std::nullopt;
}

QSize size(const QString& path)
{
    return PhotoFile(path).size();
}

std::future<bool> verify(const QString& path)
{
    const auto check = std::make_shared<std::packaged_task<bool()>>([path] {
        const PhotoFile file(path);
        return file.isReadable() && !file.reader()->read().isNull();
    });
    std::future<bool> answer = check->get_future();
    if (decodeAtOnce) {
        (*check)();
        return answer;
    }
    // One at a time: a step brings dozens, and each takes its full size in memory.
    static QPointer<QThreadPool> pool;
    poolOf(pool, 1).start([check] { (*check)(); });
    return answer;
}

void setDecodeAtOnce(bool atOnce)
{
    decodeAtOnce = atOnce;
}

} // namespace engine::Photos
