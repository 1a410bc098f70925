#include "bench/measurements.h"

#include "app/window.h"
#include "bench/probes.h"
#include "bench/rig.h"
#include "core/caches.h"
#include "core/stored_values.h"
#include "drive/failure.h"
#include "drive/screen_reader.h"
#include "widgets/controller.h"

#include <QQuickWindow>

namespace velmora::bench {
namespace {

const QStringList signedInScenes{"5_main",   "6_study",    "7_voice",   "8_movie", "11_bookmark",
                                 "10_board", "2_question", "3_ranking", "4_mypage"};

double percentile99(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

/// Taps, lets the press effect end, and gives the time that the action took to fill the screen.
double press(Rig& rig, const QString& path)
{
    rig.tap(path);
    rig.run(pressDelay - 0.03);
    return rig.runUntilFilled();
}

double change(Rig& rig, const QString& scene)
{
    loadScene(scene);
    const double time = rig.runUntilFilled();
    if (!isScene(scene))
        throw drive::Failure(scene + " gave way to " + rig.engine().sceneName());
    return time;
}

/// The time that the main screen took.
double signIn(Rig& rig)
{
    press(rig, "BtnGuestSignIn");
    rig.runFreely(1); // a learner reads the terms
    rig.tap("btnAgree");
    const double time = rig.runUntilFilled();
    CommonUtility::SetNewUser("N"); // so that every stage is listed
    return time;
}

/// The share of a core that the scene takes at rest, in percent, once what it started by itself is over.
double rest(Rig& rig)
{
    return rig.runFreely(restSeconds, restSettleSeconds);
}

/// From the stage list of the second level: the time that its third step takes to build with this many pages.
double buildStrip(Rig& rig, int pages)
{
    // The third step of this stage has ten pages: texts, pictures, phrase lists and a video.
    press(rig, "Stage_ChildInstance5");
    Server_Data_Collection::Slide_Server_Data_Cache.markAllStale();
    rig.stretchAnswers("/slide/get/list", pages);
    sceneNode("Step2").setPosX(0);
    sceneNode("Step2").toFront();
    rig.tap("Step2/btnStart");
    rig.run(0.07);
    const double build = rig.runUntilFilled();
    sceneNode("Slide" + QString::number(pages - 1));
    return build;
}

/// The 99th percentile of the frame times of flicking through a board of this many posts.
double scrollBoard(Rig& rig, int posts)
{
    constexpr int flicks = 12;
    rig.stretchAnswers("/board/get/list", posts);
    change(rig, "10_board");
    rig.run(1);
    while (closeFrontPanel({"WindowConfirmPopUp", "NickNameEditView"}))
        rig.frame();
    std::vector<double> scrolling;
    for (int flick = 0; flick < flicks; ++flick)
        std::ranges::copy(rig.flickUp(), std::back_inserter(scrolling));
    if (drive::firstOnScreen("ScrollView").get<ScrollView>().passedShare() < 0.25 * 100 / posts)
        throw drive::Failure("the board did not scroll");
    return percentile99(scrolling);
}

} // namespace

QJsonObject measureStart(const Options& options)
{
    Application application(options);
    const Window window(application.engine(), windowSize);
    QEventLoop loop;
    double drawnAt = 0;
    QObject::connect(&application.engine().window(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (drawnAt == 0 && !drive::matchOnScreen("BtnGuestSignIn").empty()) {
            drawnAt = nowMs();
            loop.quit();
        }
    });
    loop.exec();
    return {{"drawn_at", drawnAt}};
}

QJsonObject measureScenes(const Options& options)
{
    constexpr int furtherChanges = 200, manyChanges = 1000;
    Rig rig(options);
    QJsonObject idle{{"sign_in", rest(rig)}};
    QJsonObject times{{"5_main", signIn(rig)}};
    idle["5_main"] = rest(rig);
    times["6_study"] = press(rig, "LevelInfoItem1");
    idle["6_study"] = rest(rig);
    for (const QString& scene : signedInScenes.mid(2) + QStringList{"9_error", "1_lobby"}) {
        times[scene] = change(rig, scene);
        idle[scene] = rest(rig);
    }
    const double peak = memoryMb("VmHWM");

    // From one main screen to another, so that all figures are of the same scene.
    change(rig, "5_main");
    const double before = memoryMb("VmRSS");
    double after = 0;
    for (int i = 1; i <= manyChanges; ++i) {
        change(rig, i % furtherChanges == 0 ? "5_main" : signedInScenes[i % signedInScenes.size()]);
        if (i == furtherChanges)
            after = memoryMb("VmRSS");
    }
    return {{"scenes_ms", times},
            {"idle_percent", idle},
            {"peak_mb", peak},
            {"growth_percent", 100 * (after / before - 1)},
            {"later_growth_percent", 100 * (memoryMb("VmRSS") / after - 1)}};
}

QJsonObject measureFrames(const Options& options)
{
    constexpr int pages = 30, manyPages = 90, posts = 100, manyPosts = 1000;
    Rig rig(options);
    signIn(rig);
    press(rig, "LevelInfoItem2");
    rig.runFreely(1);
    const double build = buildStrip(rig, pages);
    rig.run(5);

    std::vector<double> sliding;
    for (int page = 0; page < pages - 1; ++page) {
        rig.tap(QString("Slide%1/RightButton").arg(page));
        std::ranges::copy(rig.run(1.4), std::back_inserter(sliding)); // the press and the slide, no rest
        if (!isPanelOpen(QString("Slide%1").arg(page + 1)))
            rig.run(8); // the cheer-up, which leaves by itself
    }

    change(rig, "6_study");
    rig.runFreely(1);
    const double manyBuild = buildStrip(rig, manyPages);

    return {{"strip_build_ms", build},
            {"strip_build_90_ms", manyBuild},
            {"strip_frame_p99_ms", percentile99(sliding)},
            {"board_frame_p99_ms", scrollBoard(rig, posts)},
            {"board_1000_frame_p99_ms", scrollBoard(rig, manyPosts)}};
}

} // namespace velmora::bench
