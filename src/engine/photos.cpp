#include "engine/photos.h"

#include <QCache>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QThreadPool>

namespace engine::Photos {
namespace {

// The render thread comes here only while the main thread waits for it, so none of this needs a lock.
constexpr qsizetype keptBytes = 3 << 20;
QCache<QString, QImage> recent(keptBytes);
QHash<QString, std::vector<std::function<void()>>> waiting;
bool decodeAtOnce = false;

QImage read(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage decode(const Request& request)
{
    const QImage photo = read(request.path);
    return photo.isNull() ? photo : photo.scaled(request.box, request.mode, Qt::SmoothTransformation);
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
        QThreadPool::globalInstance()->start([key, request] {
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

std::future<bool> verify(const QString& path)
{
    const auto check = std::make_shared<std::packaged_task<bool()>>([path] { return !read(path).isNull(); });
    std::future<bool> answer = check->get_future();
    if (decodeAtOnce) {
        (*check)();
        return answer;
    }
    // One at a time: a step brings dozens, and each takes its full size in memory.
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    pool->start([check] { (*check)(); });
    return answer;
}

void setDecodeAtOnce(bool atOnce)
{
    decodeAtOnce = atOnce;
}

} // namespace engine::Photos
