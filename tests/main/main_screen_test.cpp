/*
 * Exercises the main screen: the road of levels, the notices that open by themselves, the daily
 * quiz, the back key, the banner and the ticker. A test signs in, sets the server answers and the
 * stored marks that decide what may open, enters the scene and then looks at which panels are
 * open. Setting these values has to come before entering. The marks last from one visit to the
 * next, so loops put them back at the start of each pass. Time is simulated by waits in the
 * scripts and by skipping minutes on the driver's clock.
 */
#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "engine/engine.h"
#include "main/header/header_menu_control.h"
#include "support/app_test.h"
#include "widgets/controller.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora::test {
namespace {

using namespace CommonUtility;
using testing::Contains;
using testing::ElementsAre;

const QString levelPath = "/v2/studylevel/get/list";
const QString quizPath = "/today/get/quiz";

// A first visit and a plain enter("5_main") are different things here: the tests of the level list
// and of the event and news notices need the first, which also drops the data collected from the
// server.
class MainScreen : public AppTest {
protected:
    /// Comes to the main screen as the start-up scene hands over to it.
    void visitFirst()
    {
        AppConst::MAIN_ACCESS_YN = "N";
        Server_Data_Collection::Server_Data_Collection_Clear();
        enter("5_main");
    }

    /// Draws a road of open levels named "a", "b", ...; each letter of `onRoad` is one level's "Y" or "N".
    void drawRoad(const QString& onRoad)
    {
        // "YN", for example, becomes level a with "Y" and level b with "N", both open. An empty
        // string gives an empty list, which is a valid answer too.
        QStringList rows;
        for (char name = 'a'; const QChar flag : onRoad) {
            const Row level{{"level_name", QChar(name++)}, {"level_road_yn", flag}, {"level_open_yn", "Y"}};
            rows << level.toJson();
        }
        http().answer(levelPath, R"({"result":"OK","data":[)" + rows.join(',').toUtf8() + "]}");
        visitFirst();
    }

    /// The initial of the level in each slot, or "." for an empty one.
    static QString slotInitials()
    {
        QString initials;
        // The dot is appended before the first character is taken, so a slot without a name yields
        // "." and the result always has eleven characters.
        for (int slot = 1; slot <= 11; ++slot)
            initials += (sceneNode(QString("LevelInfoItem%1/LevelName").arg(slot)).text() + '.').front();
        return initials;
    }
};

TEST_F(MainScreen, PlacesLevelsInOrderAndJumpsOnceToTheIslands)
{
    signIn();
    // "Y" levels fill the slots from 1 on, and the first "N" jumps to slot 8. In "YYYNY" d lands
    // there and e simply follows in slot 9, although it is a "Y" again. Levels beyond slot 11 are
    // left out. With nine "Y" before the "N", slot 8 is already taken: j replaces h there, while i
    // stays in slot 9.
    const std::pair<QString, QString> cases[] = {
        {"YYYNY", "abc....de.."},      {"NNNNN", ".......abcd"}, {"YYYYYYYYYYYY", "abcdefghijk"},
        {"YYYYYYYYYN", "abcdefgji.."}, {"", "..........."},
    };
    for (const auto& [onRoad, expected] : cases) {
        drawRoad(onRoad);
        EXPECT_EQ(slotInitials(), expected);
        EXPECT_FALSE(shown("LoadingView"));
    }
}

TEST_F(MainScreen, AFailedLevelListDoesNotStrandTheLearner)
{
    signIn();
    // A refusal in a proper answer is told in a popup on the main screen, whereas the failed
    // request further down leads to the error scene.
    http().answer(levelPath, R"({"result":"-1"})");
    visitFirst();
    EXPECT_FALSE(shown("LoadingView"));
    EXPECT_TRUE(shown("WindowConfirmPopUp"));

    http().answer(levelPath, "", 500);
    visitFirst();
    EXPECT_TRUE(isScene("9_error"));
}

TEST_F(MainScreen, OnlyAnotherLevelForgetsTheLastStage)
{
    signIn();
    // Plants a stage record after entering the scene, taps the button and tells whether the record
    // survived the tap.
    const auto stageKeptBy = [this](const QString& button) {
        enter("5_main");
        SetEnterStageInfo(R"({"stage_seq":5})");
        run("tap " + button + "\n wait 0.1");
        return !GetEnterStageInfo().isEmpty();
    };
    // No level has been entered yet, so even the continue button, which picks level 1, counts as a
    // change.
    EXPECT_FALSE(stageKeptBy("btnContinue"));
    EXPECT_EQ(Row::parse(GetEnterLevelInfo()).number("level_seq"), 1);
    EXPECT_EQ(GetEnterAutoContinue(), "Y");
    SetEnterAutoContinue("");

    // Going from level 1 to level 2 drops the stage; tapping level 2 again keeps it. The continue
    // button now leads to level 2 as well, which is why it keeps the stage this time.
    EXPECT_FALSE(stageKeptBy("LevelInfoItem2/LevelImage"));
    EXPECT_TRUE(stageKeptBy("LevelInfoItem2/LevelImage"));
    EXPECT_TRUE(stageKeptBy("btnContinue"));
    // Two taps on the level and the last continue make three; the first continue went to level 1.
    EXPECT_THAT(events("analytics"), Contains("enter_study_Level 2").Times(3));
}

TEST_F(MainScreen, CheersUpSettledLearnersOnceIn23Hours)
{
    signIn();
    const auto cheersAfter = [this](int minutes) {
        driver().clock().skip(minutes);
        AppConst::SERVER_LAST_GETTIME = engine::now();
        visitFirst();
        return isPanelOpen("WindowMyStageStatus");
    };
    // The minutes add up from the sign-in: nothing at 59, the panel at 61. After that it needs
    // another 23 hours: 1379 minutes are one too few, and two more are enough.
    EXPECT_FALSE(cheersAfter(59));
    EXPECT_TRUE(cheersAfter(2));
    EXPECT_FALSE(cheersAfter(23 * 60 - 1));
    EXPECT_TRUE(cheersAfter(2));
}

TEST_F(MainScreen, DismissedNoticesStayAwayUntilANewerOneComes)
{
    signIn();
    // The same number serves the event and the news item, so one visit can bring both notices.
    const auto visitWith = [this](const QString& number) {
        SetEventNoticeNew(number);
        AppConst::NEWS_SEQ = number;
        AppConst::NEWS_OPEN_YN = "";
        visitFirst();
    };
    visitWith("7");
    // The three steps dismiss the event, the news and the calendar in the order in which they lie
    // on top of each other.
    run("tap WindowEventPopUp/btnNoMore \n back \n tap NoMoreBlock");

    visitWith("7");
    for (const char* panel : {"WindowEventPopUp", "NewsDetailView", "WindowCalendarBlock"})
        EXPECT_FALSE(isPanelOpen(panel)) << panel;

    visitWith("8");
    // The calendar is not expected again, since it does not depend on these numbers.
    EXPECT_TRUE(isPanelOpen("WindowEventPopUp"));
    EXPECT_TRUE(isPanelOpen("NewsDetailView"));
}

TEST_F(MainScreen, StartsTheDailyQuizByItselfOnlyWhenItIsDue)
{
    signIn("--set start_stages=2");
    const auto startsQuiz = [this](const QString& completed, const QString& lastQuiz) {
        AppConst::STAGE_COMPLETE_COUNT = completed;
        SetTodayQuizPopupTime(lastQuiz);
        enter("5_main");
        run("wait 5");
        return isPanelOpen("TodayQuizView");
    };
    // Two conditions must both hold: two completed stages, and no quiz yet today. Each of the
    // first two calls breaks just one of them.
    EXPECT_FALSE(startsQuiz("1", ""));
    EXPECT_FALSE(startsQuiz("2", todayStamp()));
    EXPECT_TRUE(startsQuiz("2", "20200101"));
}

TEST_F(MainScreen, AnEventThatCannotBeLoadedIsPassedOver)
{
    signIn();
    SetEventNoticeNew("7");
    for (const auto& [body, status] : {std::pair{QByteArray(), 500}, {R"({"result":"OK","data":[]})", 200}}) {
        // The calendar remembers the day it was shown, so without this the second pass could not
        // prove that it follows the failed event.
        SetCalendarPopupDate("");
        http().answer("/event/get/info", body, status);
        visitFirst();
        ASSERT_TRUE(isScene("5_main")) << status;
        EXPECT_FALSE(isPanelOpen("WindowEventPopUp")) << status;
        EXPECT_TRUE(isPanelOpen("WindowCalendarBlock")) << status;
    }
}

TEST_F(MainScreen, EveryWayOutOfTheNewsLetsTheDailyQuizFollow)
{
    signIn("--set start_stages=2");
    AppConst::STAGE_COMPLETE_COUNT = "2";
    // Marks the calendar as already shown today, which leaves the news as the only notice that
    // could hold the quiz back.
    SetCalendarPopupDate(todayStamp());
    const std::pair<const char*, const char*> ways[] = {
        {"OK", "tap NewsDetailView/btnOK"},
        {"back arrow", "tap NewsDetailView/btnBack"},
        {"back key", "back"},
        {"failed load", ""},
    };
    for (const auto& [way, leave] : ways) {
        // The previous pass opened the quiz and so used up today's turn.
        SetTodayQuizPopupTime("");
        AppConst::NEWS_SEQ = "7";
        AppConst::NEWS_OPEN_YN = "";
        if (!*leave)
            http().answer("/news/get/info", "", 500);
        visitFirst();
        // The view is expected exactly when the pass has a script for leaving it.
        EXPECT_EQ(isPanelOpen("NewsDetailView"), *leave != 0) << way;
        run(leave);
        // The quiz comes about five seconds after the screen is clear, so seven are enough.
        run("wait 7");
        EXPECT_TRUE(isPanelOpen("TodayQuizView")) << way;
        http().restore("/news/get/info");
    }
}

TEST_F(MainScreen, ADailyQuizThatCannotBeFetchedIsToldOnceADayAndThenTriedInSilence)
{
    signIn("--set start_stages=2");
    AppConst::STAGE_COMPLETE_COUNT = "2";
    // Is it asked for, and told, on a visit to the main screen that lasts long enough for it?
    const auto visit = [this] {
        // The requests add up over the whole test, so the visit counts only those made after this
        // point.
        const size_t asked = http().sent(quizPath).size();
        enter("5_main");
        run("wait 30");
        EXPECT_FALSE(shown("LoadingView"));
        EXPECT_FALSE(isPanelOpen("TodayQuizView"));
        const bool told = shown("WindowConfirmPopUp");
        if (told) {
            EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
            // The popup has to go, or it would still be open for the next step.
            run("tap WindowConfirmPopUp/btnClose \n wait 0.5");
        }
        return std::pair{http().sent(quizPath).size() - asked, told};
    };
    // A failed request and a successful answer with an empty list must be treated alike.
    for (const auto& [body, status] : {std::pair{QByteArray(), 500}, {R"({"result":"OK","data":[]})", 200}}) {
        SCOPED_TRACE(status);
        // Both marks are cleared so that the second kind of failure starts like a new day, with
        // nothing told yet.
        SetTodayQuizPopupTime("");
        SetTodayQuizFailureTold("");
        http().answer(quizPath, body, status);
        EXPECT_EQ(visit(), std::pair(size_t(1), true));
        // Asked for by its button, the quiz is told each time, however it went before.
        run("tap btnTodayVelmora \n wait 2");
        EXPECT_TRUE(shown("WindowConfirmPopUp"));
        run("tap WindowConfirmPopUp/btnClose \n wait 0.5");
        // Coming back from another scene asks the server again, but the failure was told today
        // already and stays silent.
        for (const char* away : {"3_ranking", "8_movie"}) {
            enter(away);
            EXPECT_EQ(visit(), std::pair(size_t(1), false)) << away;
        }
        SetTodayQuizFailureTold("20200101");
        EXPECT_EQ(visit(), std::pair(size_t(1), true)) << "a later day";
    }
}

TEST_F(MainScreen, TheDailyQuizWaitsUntilNothingIsOpen)
{
    signIn("--set start_stages=2 --set start_coins=10");
    AppConst::STAGE_COMPLETE_COUNT = "2";
    SetCalendarPopupDate(todayStamp());
    // The panels include ones opened by a tap, by the back key, after an advertisement and by the
    // visit itself. The quiz has to wait behind each of them.
    const struct {
        const char* panel;
        const char* opens; ///< on the screen, or "" for a first visit that opens it by itself
    } cases[] = {
        {"WindowCoinPopUp", "tap btnCoin"},
        {"NewsListView", "tap btnNews"},
        {"WindowOkCancelPopUp", "back"},
        {"WindowFreeCoinPopUp",
         "tap btnCoin \n wait 0.5 \n tap btnFreeCoin \n wait 0.3 \n tap WindowOkCancelPopUp/btnOK \n"
         "wait 4 \n tap btnAdClose \n wait 0.5"},
        {"WindowEventPopUp", ""},
        {nullptr, "tap btnTopMenu"}, // the top menu, which is no panel
    };
    for (const auto& [panel, opens] : cases) {
        SCOPED_TRACE(panel ? panel : "the top menu");
        SetTodayQuizPopupTime("");
        // "0" keeps the event from opening in the cases that open something else; "7" brings it up
        // in the one that relies on it.
        SetEventNoticeNew(*opens ? "0" : "7");
        SetEventNoticeNoMore("");
        visitFirst();
        // Ten seconds are twice the quiz's delay, so a quiz that ignored the open panel would show
        // up here.
        run(QString(opens) + "\n wait 10");
        EXPECT_TRUE(panel ? isPanelOpen(panel) : mainHeader().isTopMenuOpen());
        EXPECT_FALSE(isPanelOpen("TodayQuizView"));
        // Looks before each press, because a back key on a clear screen would open the question
        // about quitting.
        while (frontPanel() || mainHeader().isTopMenuOpen())
            run("back \n wait 0.5");
        // With the half second from the loop this makes 4.5 seconds, just under the delay; the
        // next two take it past. The delay thus runs from the closing, not from the start of the
        // visit.
        run("wait 4");
        EXPECT_FALSE(isPanelOpen("TodayQuizView")) << "five seconds after the screen is clear, not before";
        run("wait 2");
        EXPECT_TRUE(isPanelOpen("TodayQuizView"));
    }
}

TEST_F(MainScreen, TheBackKeyClosesEveryPanelOfTheScreen)
{
    signIn();
    const QStringList screens{"SceneControl", "LoadingView"};
    for (Node* panel : engine::Engine::instance().scene()->childNodes()) {
        if (!panel->tryGet<ClosablePanel>() || screens.contains(panel->name()))
            continue;
        showPanel(*panel);
        run("back");
        EXPECT_FALSE(isPanelOpen(*panel)) << panel->name().toStdString();
        // A press that the panel did not take would reach the screen and ask about quitting, so
        // this question must not appear.
        EXPECT_FALSE(isPanelOpen("WindowOkCancelPopUp")) << panel->name().toStdString();
        // Clears away the question after a failure, so that the next panel is tested on its own.
        hidePanel("WindowOkCancelPopUp");
    }
}

TEST_F(MainScreen, TheBackKeyLeavesTheDailyQuizAsItsCloseButtonDoes)
{
    signIn("--set start_stages=2");
    // Answers a question wrongly to bring up the failure view, which the first back key must close
    // without leaving the quiz.
    run("tap btnTodayVelmora \n wait 1 \n tap TodayQuizView/btnStart \n wait 0.5 \n tap SelectBox1 \n wait 0.3");
    run("expect shown QuizFailView \n back \n expect hidden QuizFailView \n expect shown TodayQuizView");
    // Reading the events also empties them, so the sound found below can come only from leaving
    // the quiz.
    events("sound");
    run("back \n wait 0.5 \n expect hidden TodayQuizView \n expect hidden WindowOkCancelPopUp");
    EXPECT_THAT(events("sound"), Contains("Sound/main_sound"));
    // After leaving midway the quiz begins again at its start view.
    run("tap btnTodayVelmora \n wait 1 \n expect shown TodayQuizView/StartView");
    // Also while the set is on its way, under the loading view.
    run("back \n wait 0.5 \n tap btnTodayVelmora \n wait 0.5 \n back \n wait 2");
    // By now the set has had two seconds to arrive, and it must not open a quiz that was already
    // left.
    EXPECT_FALSE(isPanelOpen("TodayQuizView"));
    EXPECT_FALSE(isPanelOpen("WindowOkCancelPopUp"));
}

TEST_F(MainScreen, TheBackKeyQuitsOnceTheLearnerAgrees)
{
    signIn();
    // Quitting takes effect only in a running event loop, so the keys are pressed from a timer
    // inside exec. If the app does not quit, the second timer ends the loop with 1 after two
    // seconds, and the test fails instead of hanging.
    QTimer::singleShot(0, [this] {
        run("back \n tap WindowOkCancelPopUp/btnOK");
        QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

class RoadAtRest : public MainScreen, public testing::WithParamInterface<const char*> {};

TEST_P(RoadAtRest, ShowsNoCityUnderTheButtonsAtTheFootAndCutsNoName)
{
    signIn(QString("--screen ") + GetParam());
    run("wait 3");
    // Everything is compared in scene coordinates, since the nodes have different parents.
    const auto rectOf = [](const Node& node) { return node.mapRectToScene(node.boundingRect()); };
    const Node& foot = onScreen("RoadFoot");
    std::vector<const Node*> cities;
    for (int slot = 1; slot <= 11; ++slot) {
        if (const Node& city = sceneNode(QString("LevelInfoItem%1").arg(slot)); city.isVisible())
            cities.push_back(&city);
    }
    for (const char* button : {"btnContinue", "BannerImageParent"}) {
        const QRectF cover = rectOf(onScreen(button));
        for (const Node* city : cities) {
            // A city may reach under a button only where the foot hides it: the foot must lie in
            // front of the city and cover the whole overlap.
            const QRectF under = rectOf(*city).intersected(cover);
            EXPECT_TRUE(under.isEmpty() || (foot.isInFrontOf(*city) && rectOf(foot).contains(under)))
                << button << " " << city->path().toStdString();
        }
    }
    for (const Node* city : cities) {
        const QRectF pill = rectOf(*city->child("LevelName").parentNode());
        // A name must lie entirely above or entirely below the foot's upper edge. With that edge
        // at 1500, a name from 1440 to 1500 passes and one from 1480 to 1530 is cut.
        EXPECT_TRUE(pill.bottom() <= rectOf(foot).top() || pill.top() >= rectOf(foot).top())
            << city->path().toStdString();
    }
}

// The sizes differ in shape as well: height to width is about 2.17, 1.78 and 1.33.
INSTANTIATE_TEST_SUITE_P(, RoadAtRest, testing::Values("1080x2340", "1080x1920", "1536x2048"));

TEST_F(MainScreen, TheBannerRisesAboveTheTabBarAndOpensItsLink)
{
    signIn();
    run("wait 2 \n tap BannerImage \n wait 0.5");
    EXPECT_THAT(events("url"), ElementsAre("https://example.com/banner/android"));
}

TEST_F(MainScreen, TheTickerOpensOnlyANumberedNewsItem)
{
    signIn();
    // The part before the first "#" is shown, and the next part, without its blanks, is the news
    // number: "Hi# 7 #9" shows "Hi" and opens 7, ignoring the 9.
    for (const auto& [message, opens] : {std::pair{"Hi# 7 #9", true}, {"Hi#soon", false}, {"Hi", false}}) {
        AppConst::TICKER_MESSAGE = message;
        enter("5_main");
        EXPECT_EQ(text("TickerText"), "Hi");
        run("touch 540 285 \n wait 1");
        EXPECT_EQ(isPanelOpen("NewsDetailView"), opens) << message;
    }
    // One request over all three messages shows that the other two did not even ask the server.
    ASSERT_EQ(http().sent("/news/get/info").size(), 1);
    EXPECT_EQ(http().sent("/news/get/info").front().text("news_seq"), "7");
}

} // namespace
} // namespace velmora::test
