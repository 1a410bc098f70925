#include "engine/photos.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace engine;

/// A picture whose alpha varies, so that premultiplying it shows in every pixel.
QString writePhoto(const QTemporaryDir& folder, int number, QSize size)
{
    QImage photo(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            photo.setPixel(x, y, qRgba(x % 256, y % 256, (x * y + number) % 256, (x + 3 * y) % 256));
    }
    const QString path = folder.filePath(QString("photo%1.png").arg(number));
    photo.save(path);
    return path;
}

// What a screen of photos asks for at once, each in its box: every one arrives, with the pixels of the file scaled
// smoothly, however few are decoded at a time and however they are premultiplied on the way.
TEST(Photos, AScreenOfPhotosAllArriveScaledAsTheirFiles)
{
    Photos::setDecodeAtOnce(false);
    const QTemporaryDir folder;
    std::vector<Photos::Request> requests;
    // Shrunk much, to just under or over half, a little, kept, enlarged, or both at once.
    const QSize boxes[] = {{121, 132}, {149, 154}, {151, 156}, {299, 309}, {300, 310}, {500, 400}, {200, 600}};
    for (int i = 0; i < 14; ++i) {
        const auto mode = std::array{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio}[i % 3];
        requests.push_back({writePhoto(folder, i, {300, 310}), boxes[i % 7], mode});
    }
    requests.push_back({folder.filePath("missing.png"), {50, 50}, Qt::KeepAspectRatio});
    QObject owner;
    std::vector<std::optional<QImage>> arrived(requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto arrive = [&, i] { arrived[i] = Photos::get(requests[i], owner, [] {}); };
        EXPECT_FALSE(Photos::get(requests[i], owner, arrive));
    }
    const QDeadlineTimer deadline(10'000);
    while (std::ranges::any_of(arrived, [](const auto& photo) { return !photo; }) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    for (size_t i = 0; i < requests.size(); ++i) {
        const Photos::Request& request = requests[i];
        ASSERT_TRUE(arrived[i]) << qPrintable(request.path);
        const QImage file(request.path);
        const QImage expected = file.isNull() ? file : file.scaled(request.box, request.mode, Qt::SmoothTransformation);
        EXPECT_EQ(arrived[i]->size(), expected.size()) << qPrintable(request.path);
        EXPECT_EQ(arrived[i]->format(), expected.format());
        EXPECT_TRUE(*arrived[i] == expected) << qPrintable(request.path);
    }
}

} // namespace
