/*
 * Runs the picture and voice downloads against prepared answers and checks what ends up in the
 * cache folder, on the Picture and on the button that waits. A download is a task started on a
 * component and goes on while wait lets time pass, so most checks follow a wait. The remaining
 * tests cover the removal of cached files and the choice of a medal. Cached names are relative to
 * the cache folder, and cachePath turns them into full paths.
 */
#include "core/app_const.h"
#include "core/common_utility.h"
#include "platform/clip.h"

#include "core/core_test.h"

#include <QBuffer>
#include <QImage>

using namespace velmora;
using namespace velmora::CommonUtility;

namespace {

QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// Noise does not compress: a picture of some kilobytes, as the content has.
QByteArray noisyPng()
{
    QImage image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7919 % 256, y * 104729 % 256, x * y * 31 % 256));
    }
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray wav(int seconds)
{
    // The samples are zeros, 8000 for each second, so the clip is silent and its playing time is
    // exactly the number of seconds asked for.
    return platform::encodeWav({.samples = std::vector<float>(8000 * seconds), .rate = 8000});
}

class Media : public test::CoreTest {
protected:
    // The picture becomes a child of the given node. The voice tasks further down are handed only
    // the button, yet it is this child whose image they change.
    Picture& newPicture(Node& parent)
    {
        auto* picture = new Picture(&parent);
        picture->setName("Icon");
        return *picture;
    }
};

} // namespace

TEST_F(Media, NamesFromTheServerStayInsideTheCacheFolder)
{
    const QString folder = platform::services().folders->cache();
    EXPECT_EQ(cachePath("image/a..b.png"), folder + "/image/a..b.png");
    EXPECT_EQ(cachePath(folder + "/audio/mine.wav"), folder + "/audio/mine.wav");

    // The file really exists and holds a single byte, far less than a usable picture, so a
    // download that accepted its path could replace or remove it. That it is still there at the
    // end shows that none did.
    const QString outside = writeCacheFile("../short.png", "x");
    // The name built from folder + "2/a.png" begins with the same characters as the cache folder
    // but lies beside it, so a comparison of prefixes has to include the separator. Each refused
    // name gives an empty path and causes no request.
    for (const QString& name : {QString("../short.png"), QString("a/../../short.png"), outside, folder + "2/a.png",
                                QString(":/config/common.json"), QString("."), QString()}) {
        EXPECT_EQ(cachePath(name), "") << qPrintable(name);
        owner().start(PhotoImageDownload(name, 1, 1, {}));
        owner().start(AudioSourceDownload(name, {}));
        owner().start(MyVoiceDownloadSpeack(name, {}));
    }
    wait(0.2);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(http().urls().isEmpty());
}

TEST_F(Media, APictureIsFetchedOnceAndSizedAsAsked)
{
    http().answer("/content/a.png", png(1000, 600));
    // At 1023 bytes the cached file is too small to be taken for a picture, so the first round
    // fetches it. The later rounds use the file stored then, which is why one request is counted
    // in total.
    writeCacheFile("a.png", QByteArray(1023, 'x'));
    Picture& picture = newPicture(owner().node());
    // The source is 1000 by 600. Without its original proportions it fills 300 by 300; with them,
    // a height of 300 gives a width of 1000 * 300 / 600 = 500, and a width of 300 gives a height
    // of 180.
    const std::tuple<bool, bool, QSizeF> cases[] = {
        {false, true, {300, 300}}, {true, true, {500, 300}}, {true, false, {300, 180}}};
    for (const auto& [original, byHeight, size] : cases) {
        owner().start(PhotoImageDownload("a.png", 300, 300, picture, original, byHeight));
        wait(0.1);
        EXPECT_EQ(picture.size(), size);
        EXPECT_EQ(picture.picture(), cachePath("a.png"));
    }
    // A name under "Character/" is a built-in picture: it is set without its extension by the time
    // start returns, so no wait is needed and no request is made.
    owner().start(PhotoImageDownload("Character/crown.png", 10, 10, picture));
    EXPECT_EQ(picture.picture(), "Character/crown");
    EXPECT_EQ(http().urls().size(), 1);
}

TEST_F(Media, AFailedPictureLeavesThePlaceholderAndNothingInTheCache)
{
    http().answer("/content/portal.png", QByteArray(2000, '<'));
    // Drawn, it opened the local file it names.
    http().answer("/content/seoul.png", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">)" +
                                            QByteArray(2000, ' ') + "<image href=\"file:///etc/hostname\"/></svg>");
    // The first name has no answer, and the other two get bodies of 2000 bytes or more, so it is
    // their content that rules them out. The callback must run after a failure too.
    for (const char* name : {"missing.png", "portal.png", "seoul.png"}) {
        Picture& picture = newPicture(owner().node());
        bool calledBack = false;
        owner().start(PhotoImageDownload(name, 10, 10, picture, true, true, [&] { calledBack = true; }));
        wait(0.1);
        EXPECT_TRUE(calledBack);
        EXPECT_EQ(picture.picture(), "Character/downloading");
        EXPECT_FALSE(QFile::exists(cachePath(name)));
    }
}

TEST_F(Media, ACachedPictureThatCannotBeReadIsFetchedAgainOnce)
{
    const QByteArray whole = noisyPng(), cut = whole.left(whole.size() - 100);
    ASSERT_GT(cut.size(), 1024) << "so that its size alone does not give it away";
    const std::tuple<const char*, QByteArray, QByteArray, bool> cases[] = {
        {"kept", whole, whole, true},
        {"cut-short", cut, whole, true},
        {"a-folder", {}, whole, true},
        {"cut-short-twice", cut, cut, false},
    };
    for (const auto& [what, cached, served, shown] : cases) {
        SCOPED_TRACE(what);
        const QString name = QString("images/%1.png").arg(what);
        // An empty cached value stands for a folder: writing a file below the name creates a
        // directory where the picture should be.
        if (cached.isEmpty())
            writeCacheFile(name + "/inner.png", whole);
        else
            writeCacheFile(name, cached);
        http().answer("/content/" + name, served);
        const qsizetype fetchedBefore = http().urls().size();
        Picture& picture = newPicture(owner().node());
        owner().start(PhotoImageDownload(name, 40, 40, picture));
        wait(0.1);
        // An intact file causes no request and a damaged one exactly one, even if the replacement
        // is damaged as well; there is no second attempt.
        EXPECT_EQ(http().urls().size() - fetchedBefore, cached == whole ? 0 : 1);
        EXPECT_EQ(picture.picture(), shown ? cachePath(name) : "Character/downloading");
        QFile file(cachePath(name));
        // A file that cannot be opened reads as "nothing", so after two bad copies the cache must
        // hold no file under this name.
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : "nothing", shown ? whole : "nothing");
    }

    const QString recording = writeCacheFile("audio.png/mine.wav", wav(1));
    owner().start(PhotoImageDownload("audio.png", 40, 40, {}));
    wait(0.1);
    EXPECT_TRUE(QFile::exists(recording)) << "only what can be fetched again makes way";
}

TEST_F(Media, AButtonIsBusyForAsLongAsItsVoiceIsWaitedFor)
{
    http().answer("/content/teacher.wav", wav(1));
    const QString recording = writeCacheFile("mine.wav", wav(8));
    Node& button = owner().node();
    const Picture& icon = newPicture(button);

    // Gives the time the button stays disabled. start must have disabled it before returning, or
    // the loop ends at once with 0; the limit of 20 seconds ends the loop if the button is never
    // released. Steps of 0.05 seconds are why most results are compared with a tolerance.
    const auto secondsBusy = [&](Task voice) {
        const double began = engine::uptime();
        owner().start(std::move(voice));
        for (; !button.isInteractable() && engine::uptime() < began + 20; wait(0.05))
            EXPECT_EQ(icon.picture(), "Character/voiceplaying");
        EXPECT_EQ(icon.picture(), "");
        EXPECT_EQ(icon.rotation(), 0);
        return engine::uptime() - began;
    };
    EXPECT_NEAR(secondsBusy(AudioSourceDownload("teacher.wav", {}, button)), 1.1, 0.15);
    EXPECT_GT(secondsBusy(AudioSourceDownload("teacher.wav", {}, button, {}, "Slow")), 1.3);
    EXPECT_NEAR(secondsBusy(AudioSourceDownload(recording, {}, button)), 8.1, 0.15);
    // The recording lasts 8 seconds, but this task releases the button after about 5, whereas
    // AudioSourceDownload above holds it for the full length.
    EXPECT_NEAR(secondsBusy(MyVoiceDownloadSpeack(recording, {}, button)), 5, 0.15);
    EXPECT_LT(secondsBusy(AudioSourceDownload("missing.mp3", {}, button)), 0.25);
    EXPECT_EQ(secondsBusy(MyVoiceDownloadSpeack(cachePath("missing.wav"), {}, button)), 0);
}

TEST_F(Media, CleaningTakesOldPicturesAndMp3FilesOnly)
{
    const auto age = [this](const char* name, int days) {
        // The file is reopened for appending because setFileTime needs an open file and this mode
        // keeps the content.
        QFile file(writeCacheFile(name, "x"));
        return file.open(QIODevice::Append) &&
               file.setFileTime(engine::now().addDays(-days), QFile::FileModificationTime);
    };
    ASSERT_TRUE(age("a/old.png", 31) && age("a/young.mp3", 29) && age("a/old.wav", 31) && age("a/old.xml", 31));
    const auto left = [] { return QDir(cachePath("a")).entryList(QDir::Files).join(' '); };
    CacheFileClean();
    // The age limit lies between 29 and 31 days and does not touch the wav or xml file.
    // CacheFileAllClean then ignores age and takes the wav and the young mp3, leaving the xml.
    // entryList sorts by name, so the joined text has a fixed order.
    EXPECT_EQ(left(), "old.wav old.xml young.mp3");
    CacheFileAllClean();
    EXPECT_EQ(left(), "old.xml");
}

TEST_F(Media, TheMedalShowsTheBestRank)
{
    AppConst::TOTAL_STATGE_COUNT = 50;
    const std::tuple<int, int, QString> cases[] = {
        {2, 0, "Character/Medal2"}, {4, 0, "Character/Pride"}, {30, 49, "Character/Pride"}, {31, 0, ""}, {0, 0, ""},
        {31, 50, "Character/crown"}};
    // Ranks 4 and 30 give Pride, while 31 and 0 hide the medal. With 50 stages, the total set
    // above, the crown appears even at rank 31; 49 stages leave Pride in place.
    for (const auto& [rank, stages, shown] : cases) {
        Picture& medal = newPicture(owner().node());
        SetUserProfileMdal(medal, 40, rank, 99, stages);
        EXPECT_EQ(medal.picture(), shown);
        EXPECT_EQ(medal.isShown(), !shown.isEmpty());
    }
}
