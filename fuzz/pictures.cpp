// A downloaded picture, decoded and scaled into the box it is drawn in, as the photos of every screen are.

#include "engine/photos.h"
#include "support.h"

#include <QFile>

#include <cstdlib>

namespace {

using namespace velmora;

const QSize boxes[] = {{300, 300}, {1080, 600}, {160, 1200}, {1, 1}};
const Qt::AspectRatioMode modes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};

/// The only formats the content uses, told by their first bytes.
bool isPngOrJpeg(const QByteArray& picture)
{
    return picture.startsWith("\x89PNG\r\n\x1a\n") || picture.startsWith("\xff\xd8\xff");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::Photos::setDecodeAtOnce(true);
    const auto [choice, picture] = fuzz::choose(data, size, 12);
    static const QString path = fuzz::scratch() + "/picture.png";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
        return -1;
    file.close();

    QObject owner;
    const engine::Photos::Request request{path, boxes[choice % 4], modes[choice / 4]};
    const std::optional<QImage> photo = engine::Photos::get(request, owner, [] {});
    const bool verified = engine::Photos::verify(path).get();
    // A file from outside is never more than pixels of the formats the content uses.
    if (!isPngOrJpeg(picture) && ((photo && !photo->isNull()) || verified))
        std::abort();
    return 0;
}
