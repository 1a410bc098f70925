#include "engine/picture.h"
#include "reliability/tour_replay.h"
#include "widgets/controller.h"

#include <QRandomGenerator>

namespace velmora::test {
namespace {

/// What becomes of a downloaded file; nothing for a cache folder that takes no files at all.
struct Damage {
    const char* name;
    QByteArray (*apply)(const QByteArray& file);
};

/// Leaves the header, so that a decoder sets to work.
QByteArray scrambled(const QByteArray& file)
{
    constexpr qsizetype header = 64;
    QRandomGenerator random;
    QByteArray result = file;
    for (qsizetype at = header; at < result.size(); at += 1 + random.bounded(32))
        result[at] = char(random.generate());
    return result;
}

constexpr Damage damages[] = {
    {"Empty", [](const QByteArray&) { return QByteArray(); }},
    {"CutOff", [](const QByteArray& file) { return file.left(file.size() / 2); }},
    {"Scrambled", scrambled},
    {"AnotherFormat", [](const QByteArray&) { return QByteArray("<p>Sign in to this Wi-Fi</p>").repeated(100); }},
    {"UnwritableCache", nullptr},
};

struct Tour {
    const char* name;
    /// Where it begins to rely on how long a sound lasts.
    const char* end = "";
};

constexpr Tour tours[] = {
    {"course_lesson"},
    {"slides_letters"},
    {"slides_phrases_and_video"},
    {"quiz_daily"},
    {"main_daily-popups"},
    {"listening_videos"},
    {"listening_phrases", "tap VoiceListView/HeaderBackImage/btnBack"},
};

/// Permissions would not stop the superuser; a file in the folder's place stops everybody.
void blockCacheFolder()
{
    const QString folder = platform::services().folders->cache();
    QDir(folder).removeRecursively();
    writeFile(folder, {});
}

using Case = std::tuple<Tour, Damage>;

class MediaFault : public TourReplay, public testing::WithParamInterface<Case> {
protected:
    void damageDownload(const platform::HttpRequest& request)
    {
        if (request.downloadTo.isEmpty())
            return;
        m_spoiled += request.url.endsWith(".xml") ? 0 : 1;
        if (QFile file(request.downloadTo); file.open(QIODevice::ReadOnly))
            writeFile(request.downloadTo, std::get<Damage>(GetParam()).apply(file.readAll()));
    }

    /// A picture that cannot be drawn would be a blank where the placeholder belongs, and never be fetched again.
    void expectNoBlankPicture()
    {
        for (const Picture* picture : driver().engine().scene()->all<Picture>()) {
            const QString& name = picture->picture();
            if (QDir::isAbsolutePath(name) && !std::exchange(m_checked[name], true)) {
                EXPECT_FALSE(QImage(name).isNull()) << qUtf8Printable(name);
            }
        }
    }

    int m_spoiled = 0;
    QHash<QString, bool> m_checked;
};

// Every download is damaged, the language file included, and still the tour passes all its checks.
TEST_P(MediaFault, StopsNoTour)
{
    const auto& [tour, damage] = GetParam();
    begin(tour.name,
          [this](const platform::HttpRequest& request, platform::HttpResponse&) { damageDownload(request); });
    if (!damage.apply)
        blockCacheFolder();
    while (hasNext() && next() != tour.end) {
        playNext();
        expectNoBlankPicture();
    }
    EXPECT_GT(m_spoiled, 0);
}

INSTANTIATE_TEST_SUITE_P(, MediaFault, testing::Combine(testing::ValuesIn(tours), testing::ValuesIn(damages)),
                         [](const testing::TestParamInfo<Case>& info) {
                             const QString tour = QString(std::get<0>(info.param).name).replace('-', '_');
                             return tour.toStdString() + '_' + std::get<1>(info.param).name;
                         });

using UnwritableCache = TourReplay;

TEST_F(UnwritableCache, ARecordingThatCannotBeKeptFailsAndCanBeTriedAgain)
{
    begin("slides_record_yourself");
    blockCacheFolder();
    while (next() != "expect shown CompleteImage")
        playNext();
    EXPECT_FALSE(shown("CompleteImage"));
    EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E017"));

    QFile::remove(platform::services().folders->cache());
    run("tap WindowConfirmPopUp/btnClose \n wait 0.5 \n tap btnRecordStart \n wait 1 \n tap btnRecordStart \n wait 1");
    EXPECT_TRUE(shown("CompleteImage"));
}

} // namespace
} // namespace velmora::test
