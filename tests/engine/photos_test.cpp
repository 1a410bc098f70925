#include "engine/photos.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace engine;

/// A picture whose alpha varies, so that premultiplying it shows in every pixel.
QImage patterned(QSize size, int number = 0)
{
    QImage photo(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            photo.setPixel(x, y, qRgba(x % 256, y % 256, (x * y + number) % 256, (x + 3 * y) % 256));
    }
    return photo;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
}

/// The photo as `get` has it at once, or an image of 1 x 1 when nothing comes.
QImage photoAtOnce(const Photos::Request& request)
{
    Photos::setDecodeAtOnce(true);
    QObject owner;
    return Photos::get(request, owner, [] {}).value_or(QImage(1, 1, QImage::Format_ARGB32));
}

/// How far apart two images of one size are: the mean difference of a channel, from 0 to 255.
double meanDifference(const QImage& one, const QImage& other)
{
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
                   std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    return sum / (4.0 * one.width() * one.height());
}

// What a screen of photos asks for at once, each in its box: every one arrives, with the pixels of the file scaled
// smoothly, however few are decoded at a time and however they are premultiplied on the way. A covered box gets the
// middle of the picture, no larger than the box.
TEST(Photos, AScreenOfPhotosAllArriveScaledAsTheirFiles)
{
    Photos::setDecodeAtOnce(false);
    const QTemporaryDir folder;
    std::vector<Photos::Request> requests;
    // Shrunk much, to just under or over half, a little, kept, enlarged, or both at once.
    const QSize boxes[] = {{121, 132}, {149, 154}, {151, 156}, {299, 309}, {300, 310}, {500, 400}, {200, 600}};
    for (int i = 0; i < 14; ++i) {
        const auto mode = std::array{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio}[i % 3];
        const QString name = QString("photo%1.png").arg(i);
        requests.push_back({writeFile(folder, name, encoded(patterned({300, 310}, i), "PNG")), boxes[i % 7], mode});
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
        SCOPED_TRACE(qPrintable(request.path));
        ASSERT_TRUE(arrived[i]);
        const QImage file(request.path);
        if (file.isNull() || request.mode != Qt::KeepAspectRatioByExpanding) {
            const QImage expected =
                file.isNull() ? file : file.scaled(request.box, request.mode, Qt::SmoothTransformation);
            EXPECT_EQ(arrived[i]->format(), expected.format());
            EXPECT_TRUE(*arrived[i] == expected);
            continue;
        }
        ASSERT_EQ(arrived[i]->size(), request.box);
        QRect middle({}, request.box);
        const QImage covering = file.scaled(request.box, request.mode, Qt::SmoothTransformation);
        middle.moveCenter(QRect({}, covering.size()).center());
        // Cropped before scaling, it may lie a fraction of a pixel aside, which the noisy blue of the pattern shows.
        // The middle of another crop differs by scores.
        EXPECT_LT(meanDifference(*arrived[i], covering.copy(middle)), 10);
    }
}

TEST(Photos, OnlyPngAndJpegAreRead_WhateverTheirNames_AndOnlyWhole)
{
    const QTemporaryDir folder;
    const QImage picture = patterned({64, 48});
    const QByteArray png = encoded(picture, "PNG"), jpeg = encoded(picture, "JPG");
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,\x00"
                         "\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                         43);
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
        width="64" height="48"><image width="64" height="48" xlink:href="file:///etc/hostname"/></svg>)";
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"jpeg.png", jpeg, true},
        {"png.jpg", png, true},
        {"seoul.png", svg, false},
        {"moving.png", gif, false},
        {"icon.png", encoded(picture, "ICO"), false},
        {"plain.jpg", encoded(picture, "BMP"), false},
        {"cut.png", png.left(png.size() - 20), false},
        {"cut.jpg", jpeg.left(jpeg.size() / 2), false},
        {"empty.png", {}, false},
    };
    ASSERT_FALSE(QImage::fromData(gif).isNull()) << "a picture that Qt reads";
    for (const auto& [name, bytes, readable] : cases) {
        SCOPED_TRACE(name);
        const QString path = writeFile(folder, name, bytes);
        EXPECT_EQ(Photos::size(path), readable ? picture.size() : QSize());
        const QImage photo = photoAtOnce({path, {64, 48}, Qt::KeepAspectRatio});
        EXPECT_EQ(photo.isNull() ? QSize() : photo.size(), readable ? picture.size() : QSize());
        EXPECT_EQ(Photos::verify(path).get(), readable);
    }
}

// A strip of 4000 x 1 is 99 bytes, and scaled to cover a box it asked for gigabytes. A picture of sane proportions
// never takes more pixels than its box.
TEST(Photos, NoPictureTakesMoreThanItsBox)
{
    const QTemporaryDir folder;
    const auto png = [&](const QString& name, QSize size) {
        QImage picture(size, QImage::Format_Mono);
        picture.fill(1);
        return writeFile(folder, name, encoded(picture, "PNG"));
    };
    const QString strip = png("strip.png", {4000, 1});
    EXPECT_LT(QFileInfo(strip).size(), 200);
    for (const QString& path :
         {strip, png("tower.png", {1, 4000}), png("huge.png", {9000, 9000}), png("crowded.png", {8000, 4000})}) {
        SCOPED_TRACE(qPrintable(path));
        EXPECT_EQ(Photos::size(path), QSize());
        for (const auto mode : {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio})
            EXPECT_TRUE(photoAtOnce({path, {600, 400}, mode}).isNull());
    }

    const QString wide = png("wide.png", {4000, 400});
    EXPECT_EQ(Photos::size(wide), QSize(4000, 400));
    const QString photo = writeFile(folder, "photo.jpg", encoded(patterned({3000, 2000}), "JPG"));
    for (const QString& path : {wide, photo}) {
        const QImage covering = photoAtOnce({path, {600, 400}, Qt::KeepAspectRatioByExpanding});
        EXPECT_EQ(covering.size(), QSize(600, 400));
        EXPECT_LE(covering.sizeInBytes(), 600 * 400 * 4);
        EXPECT_EQ(photoAtOnce({path, {600, 400}, Qt::KeepAspectRatio}).size(),
                  Photos::size(path).scaled(600, 400, Qt::KeepAspectRatio));
    }
}

} // namespace
