/*
 * Plays steps of made-up pages in the running app and checks how the strip of pages moves, what
 * the end of a step reports and shows, and how popups, ads and the back key cut in. The fixture's
 * play sets the server's slide list, enters a level and opens a step; next then turns a page and
 * waits for it to settle, and past the last page stands the step's completion view. Server
 * answers, ads and stored settings are shared within a test, so they have to be set before the
 * screen that reads them needs them.
 */
#include "course/study_fixture.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "course/cheer/cheer_up.h"
#include "course/cheer/stage_complete_control.h"
#include "course/player/page_strip.h"
#include "course/player/slide_load_control.h"
#include "platform/services.h"
#include "support/contrast.h"

#include <QQuickWindow>

namespace velmora::test {
namespace {

/// Its full-screen ads fail to load or, when they do load, to open.
class FailingAds : public platform::Ads {
public:
    // The real service is kept because banners are still made by it after this object has taken
    // its place.
    explicit FailingAds(std::shared_ptr<Ads> real) : m_real(std::move(real)) {}

    void initialize() override {}
    std::unique_ptr<platform::BannerAd> createBanner(const QString& unitId, platform::AdListener listener) override
    {
        return m_real->createBanner(unitId, std::move(listener));
    }
    void loadInterstitial(const QString&, Loaded loaded) override
    {
        // Answers within the call itself. Without an ad the pointer is null; the reason is passed
        // either way, so only the pointer tells the outcome.
        loaded(loads ? std::make_unique<Ad>() : nullptr, "no fill");
    }
    void loadRewarded(const QString&, Loaded) override {}

    bool loads = false;

private:
    struct Ad : platform::FullScreenAd {
        QString responseInfo() const override { return {}; }
        void setListener(platform::AdListener heard) override { listener = std::move(heard); }
        bool canShow() const override { return true; }
        void show(std::function<void()>) override
        {
            // The failure comes after show has returned, and the lambda holds its own copy of the
            // listener, so it can still be told if the ad is gone by then.
            engine::Engine::instance().later(0, [heard = listener] { heard({platform::AdEvent::Kind::OpenFailed}); });
        }
        platform::AdListener listener;
    };

    std::shared_ptr<Ads> m_real;
};

/// The white dots of a row of page dots, and how far the others stand out from `strip` (1 to 21).
struct Dots {
    int lit = 0;
    // Starts at the highest contrast there can be, so an unlit dot can only lower it; a row with
    // all dots lit keeps 21.
    double unlitContrast = 21;
};

Dots dotsOf(const Node& slider, const QColor& strip)
{
    Dots dots;
    for (const Node* dot : slider.child("Dots").childNodes()) {
        if (dot->color() == Theme::white) {
            ++dots.lit;
        } else {
            dots.unlitContrast = std::min(dots.unlitContrast, contrast(dot->color(), strip));
        }
    }
    return dots;
}

class Player : public Study {
protected:
    /// Opens a step of these pages: "L1" is a lesson of kind 1, "Q4" a quiz of kind 4, "X1" of no known family.
    void play(const QStringList& kinds, int stage = 1)
    {
        QStringList rows;
        for (const QString& kind : kinds) {
            // The family is the place of the letter in LQ plus one: L gives 1, Q gives 2, and X,
            // which is not found, gives -1 + 1 = 0.
            rows << Row()
                        .set("template", QString::number(QString("LQ").indexOf(kind[0]) + 1))
                        .set("slide_template", kind.mid(1).toInt())
                        .set("slide_detail_seq", 1101 + int(rows.size()))
                        .toJson();
        }
        http().answer("/slide/get/list", (R"({"result":"OK","data":[)" + rows.join(',') + "]}").toUtf8());
        enterLevel(1);
        openStep(stage, 0);
    }

    static PageStrip& strip() { return sceneNode("SlideTopView/Pages").get<PageStrip>(); }

    /// Moves on, and names the page that arrives.
    QString next()
    {
        stepPlayer()->Next_Slide_Move();
        run("wait 1.5");
        return strip().isAtEnd() ? "end" : strip().centredPage()->name();
    }

    // Sets the mark of a first wrong answer by hand. It goes to the page in the centre, so it must
    // come before next.
    void miss() { strip().centredPage()->get<slide_info>().IsFirstFail = true; }
};

TEST_F(Player, UnknownKindsGetNoPageAndAreNotCounted)
{
    signIn();
    play({"L1", "L11", "X1", "Q7", "L10"});
    ASSERT_EQ(strip().size(), 2);
    EXPECT_EQ(strip().pages()[1]->get<StripPage>().total_slide_count, 2);
    EXPECT_TRUE(stepPlayer()->IsAutoClearStep);
}

TEST_F(Player, TheSummaryPageHasAPlaceOfItsOwnAfterARecordYourselfPage)
{
    signIn();
    play({"L9", "L2"});
    // Two pages make three places: the summary takes Slide1, and L2 moves on to Slide2.
    EXPECT_EQ(strip().pages()[0]->get<StripPage>().total_slide_count, 3);
    EXPECT_EQ(next(), "Slide1");
    EXPECT_EQ(next(), "Slide2");
    EXPECT_FALSE(shown("Slide1"));
    EXPECT_EQ(next(), "end");
}

TEST_F(Player, AMissedQuizComesBackTwiceAndTheLastOneOnce)
{
    signIn();
    play({"Q4", "Q4", "Q4"});
    // The whole run is 0, 1, 2, 0, 2, 0, end. Slide0 is marked once but returns twice, with a
    // different mark each time; Slide2, the last of the row, returns once.
    miss();
    EXPECT_EQ(next(), "Slide1");
    EXPECT_FALSE(stepPlayer()->Prev_Slide_Move()) << "the place before is empty now";
    EXPECT_EQ(next(), "Slide2");
    miss();
    EXPECT_EQ(next(), "Slide0");
    EXPECT_TRUE(shown("Slide0/RetryImage"));
    EXPECT_FALSE(shown("Slide0/RetryImage2"));
    EXPECT_EQ(next(), "Slide2");
    EXPECT_EQ(next(), "Slide0");
    EXPECT_TRUE(shown("Slide0/RetryImage2"));
    EXPECT_FALSE(shown("Slide0/RetryImage")) << "one mark in its place";
    EXPECT_EQ(next(), "end");
}

TEST_F(Player, ATapDuringTheCheerUpsHoldMovesNoFurtherThanTheCheerUp)
{
    signIn();
    play(QStringList(10, "L1"));
    // Four taps lead from Slide0 to Slide4, the fifth of ten pages, whose own button brings the
    // cheer-up.
    for (int page = 0; page < 4; ++page)
        run(QString("tap Slide%1/RightButton \n wait 1.5").arg(page));
    run("tap Slide4/RightButton \n wait 2 \n tap WindowInterCheerup/btnClose");
    // The cheer-up moves the strip on 9.2 seconds after the tap; this tap's move would come 0.1 seconds later.
    run("wait 7.1 \n tap Slide4/RightButton \n wait 2");
    EXPECT_EQ(strip().centredPage()->name(), "Slide5");
}

TEST_F(Player, TheDotsMarkTheCurrentCardAndPageAndStandOutFromTheirStrip)
{
    signIn();
    enterLevel(1);
    run("tap Stage_ChildInstance1\nwait 0.5");
    // The white dots add up instead of wandering: one on the first card, two on the second.
    for (const int card : {1, 2}) {
        const Dots dots = dotsOf(onScreen("StageDetailView/PageSlider"), Theme::night);
        EXPECT_EQ(dots.lit, card);
        EXPECT_GE(dots.unlitContrast, 3);
        run("swipe left\nwait 1.5");
    }

    play({"L1", "Q4", "L1"});
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(strip().current(), page);
        const Node& slide = *strip().centredPage();
        const Dots dots = dotsOf(slide.child("PageSlider"), slide.child("BottomBackImage").color());
        EXPECT_EQ(dots.lit, page + 1) << page;
        EXPECT_GE(dots.unlitContrast, 3) << page;
        next();
    }
}

TEST_F(Player, TheStepCompletePageShowsTheKoreanOfTheStepLargest)
{
    signIn();
    // In the raw strings a backslash and n stay two characters, which become a line break when the
    // JSON is read. A line that mixes Hangul with Latin words is prose, and prose from either side
    // of the Korean line is joined.
    const struct {
        QString description, prose, korean;
    } cases[] = {
        {R"(Meet ten vowels.\nㅏ ㅓ ㅗ ㅜ ㅡ\nㅣ ㅑ ㅕ ㅛ ㅠ)", "Meet ten vowels.", "ㅏ ㅓ ㅗ ㅜ ㅡ\nㅣ ㅑ ㅕ ㅛ ㅠ"},
        {R"(Read 한 + 글 aloud.\n안녕하세요!\nTwo more.)", "Read 한 + 글 aloud.\nTwo more.", "안녕하세요!"},
        {"Three questions.", "Three questions.", ""},
    };
    for (const auto& [description, prose, korean] : cases) {
        // Without this the lists cached in the pass before could be shown and the new description
        // never asked for.
        Server_Data_Collection::Step_Server_Data_Cache.markAllStale();
        Server_Data_Collection::Slide_Server_Data_Cache.markAllStale();
        http().answer("/step/get/list", QString(R"({"result":"OK","data":[{"step_seq":11,"slide_count":1,
            "step_name":"Meet Hangul","step_desc":"%1"}]})")
                                            .arg(description)
                                            .toUtf8());
        play({"L1"});
        next();
        Node& page = onScreen("StepCompleteView");
        EXPECT_EQ(page.child("StepDesc").text(), prose);
        EXPECT_EQ(page.child("StepKorean").text(), korean);
        EXPECT_EQ(page.child("StepKorean").isShown(), !korean.isEmpty());
        if (korean.isEmpty())
            continue;
        const int koreanSize = page.child("StepKorean").get<Label>().fontSize();
        for (Label* label : page.all<Label>()) {
            if (label->isShown() && label->name() != "StepKorean") {
                EXPECT_LT(label->fontSize(), koreanSize) << label->name().toStdString();
            }
        }
    }
}

TEST_F(Player, ADragOnTheScrollAreaTurnsOnePageEvenWithSwipingOff)
{
    signIn();
    play({"L1", "L1", "L1", "L1"});
    run("swipe left Slide0/ScrollView\nwait 1.5");
    EXPECT_EQ(strip().current(), 1);
    // With the flag off the first swipe still turns from 1 to 2, as it starts on the scroll area;
    // the second starts on the dots and turns nothing.
    stepPlayer()->IsSwipeEnable = false;
    run("swipe left Slide1/ScrollView\nwait 1.5\nswipe left Slide2/PageSlider\nwait 1.5");
    EXPECT_EQ(strip().current(), 2);
}

TEST_F(Player, AStepWhoseReportFailsSaysSoAndSendsItAgainUntilTheServerHasIt)
{
    signIn();
    // Keeps the full-screen ad from coming between the tap and the next card.
    CommonUtility::SetAdmobHidden("Y");
    play({"L1"});
    next();
    http().answer("/step/complete/info", "", 500);
    run("tap btnNextStage\nwait 1");
    EXPECT_EQ(text("WindowOkCancelPopUp/WindowTitle"), tr("Course_NotSaved"));
    // OK sends the report again; it fails again, so the same question returns and the completion
    // page stays.
    run("tap WindowOkCancelPopUp/btnOK\nwait 1");
    EXPECT_EQ(text("WindowOkCancelPopUp/WindowTitle"), tr("Course_NotSaved"));
    EXPECT_TRUE(shown("StepCompleteView/btnNextStage"));

    http().restore("/step/complete/info");
    run("tap WindowOkCancelPopUp/btnOK\nwait 1");
    EXPECT_FALSE(shown("WindowOkCancelPopUp"));
    run("swipe right\nwait 1.5\nexpect text Step0/CompleteStatus " + tr("046"));
    // Accepted once, the step is not reported again.
    play({"L1"});
    next();
    run("tap btnNextStage\nwait 1");
    const Rows reports = http().sent("/step/complete/info");
    // Two that failed and one accepted; the second play adds none.
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[2].toJson(), R"({"user_seq":"1001","step_seq":"11","stage_seq":"1"})");
}

TEST_F(Player, ALearnerWhoGoesOnWithoutSavingFindsTheStepNotStarted)
{
    signIn();
    CommonUtility::SetAdmobHidden("Y");
    play({"L1"});
    next();
    http().answer("/step/complete/info", "", 0);
    // Closing the question instead of confirming it moves on to the next card with nothing saved.
    run("tap btnNextStage\nwait 1\ntap WindowOkCancelPopUp/btnClose\nwait 1.5\nexpect shown Step1/btnStart");
    run("swipe right\nwait 1.5\nexpect text Step0/CompleteStatus " + tr("047"));
}

TEST_F(Player, ADoubleTapAtTheEndSkipsNoCard)
{
    signIn();
    CommonUtility::SetAdmobHidden("Y");
    play({"L1"});
    next();
    // The second tap falls into the move that the first one started. Were it taken as well, the
    // strip would stand beyond Step1.
    run("tap btnNextStage\nwait 0.25\ntap btnNextStage\nwait 2");
    EXPECT_NEAR(onScreen("Step1").posX(), 0, 5);
}

TEST_F(Player, TheFullScreenAdCoversTheWholeWindowAtAnyScale)
{
    signIn();
    play({"L1"});
    next();
    run("tap btnNextStage\nwait 1\nexpect shown AdFullScreen");
    // The desktop's window, then the phone's own pixels. Only a window that is shown follows its size.
    QQuickWindow& window = engine::Engine::instance().window();
    for (const QSize size : {QSize(450, 975), QSize(1080, 2340)}) {
        window.resize(size);
        window.show();
        run("wait 0.1");
        const QImage picture = driver().draw();
        int uncovered = 0;
        // The first and last columns run the full height, so a gap along any of the four edges
        // would show up in them.
        for (const int x : {0, picture.width() - 1}) {
            for (int y = 0; y < picture.height(); ++y)
                uncovered += picture.pixelColor(x, y) != Theme::ink;
        }
        EXPECT_EQ(uncovered, 0) << picture.width() << " wide";
    }
}

TEST_F(Player, TheSpecialStageAndABoughtOneShowNoAd)
{
    signIn();
    http().answer("/stage/get/list",
                  R"({"result":"OK","data":[{"stage_seq":1,"stage_enable":"1","IsBuyStageItem":false},
        {"stage_seq":3,"stage_enable":"1","IsBuyStageItem":true},{"stage_seq":4,"stage_enable":"1"}]})");
    http().answer("/step/get/list", R"({"result":"OK","data":[{"step_seq":11,"slide_count":1}]})");
    http().answer("/step/complete/info", R"({"result":"OK"})");
    // Stage 1 is neither special nor bought. Its ad proves that the other two show none for a
    // reason, not because ads never come.
    for (const int stage : {3, 4, 1}) {
        play({"L1"}, stage);
        next();
        run("tap btnNextStage\nwait 1\nexpect shown StageDetailView");
        EXPECT_EQ(shown("AdFullScreen"), stage == 1) << stage;
    }
}

TEST_F(Player, AnAdThatFailsToLoadOrToOpenLeavesTheCardsWithTheirMusic)
{
    signIn();
    const auto ads = std::make_shared<FailingAds>(platform::services().ads);
    platform::services().ads = ads;
    for (const bool loads : {false, true}) {
        ads->loads = loads;
        play({"L1"});
        next();
        // Reads away what has sounded so far, so that the music found below was started after the
        // tap.
        events("sound");
        run("tap btnNextStage\nwait 1\nexpect shown Step1/btnStart");
        EXPECT_THAT(events("sound"), testing::Contains("Sound/main_sound")) << loads;
    }
}

TEST_F(Player, TheBackKeyWaitsForARecordingAndClosesAPopupBeforeThePlayer)
{
    signIn();
    play({"L2"});
    // Set by hand, so that the last check sees the screen turned upright again on leaving the
    // player.
    platform::services().device->setOrientation(platform::Orientation::Landscape);
    run("tap btnRecordStart\nwait 1\nback\nwait 0.5\nexpect shown SlideTopView");

    play({"L2"});
    // The first back is spent on the help popup; it takes another to leave the player.
    run("tap btnHelp\nwait 0.5\nback\nwait 0.5\nexpect hidden WindowVoiceHelp\nexpect shown SlideTopView");
    run("back\nwait 0.5\nexpect shown StageDetailView");
    EXPECT_EQ(platform::services().device->orientation(), platform::Orientation::Portrait);
}

TEST_F(Player, TheBackKeyWhileThePagesAreBuiltLeavesNoEmptyPlayer)
{
    signIn();
    enterLevel(1);
    // Back is pressed 0.25 seconds after the start, while loading is still shown. The two seconds
    // after it give a late page build the time to show itself, which it must not.
    run(R"(tap Stage_ChildInstance1
           wait 1
           tap Step0/btnStart
           wait 0.25
           expect shown LoadingView
           back
           wait 2
           expect hidden LoadingView
           expect hidden SlideTopView
           expect shown StageDetailView)");
}

TEST_F(Player, AClearedStageEndsOnItsViewAndThenOnAFreshList)
{
    signIn();
    for (const auto& [stage, view] : {std::pair{1, "StageCoinResultView"}, {4, "StageCompleteView"}}) {
        play({"L1"}, stage);
        stepPlayer()->StageComlpleteStatusAppear(true);
        // The button is still hidden after these 4.2 seconds and can be tapped 0.4 seconds later,
        // so it has to appear between the two.
        run("wait 2\ntap WindowMyStageStatus/btnClose\nwait 4.2");
        const QString button = QString(view) + "/btnNextStage";
        EXPECT_TRUE(shown(view));
        EXPECT_FALSE(shown(button));

        // Counted just before leaving, so that the one request more is that of the list being
        // opened again.
        const size_t asked = http().sent("/stage/get/list").size();
        run("wait 0.4\ntap " + button + "\nwait 1\nexpect shown LevelTopView\nexpect hidden SlideTopView");
        EXPECT_EQ(http().sent("/stage/get/list").size(), asked + 1);
        run("back\nwait 1\nexpect scene 5_main");
    }
}

TEST_F(Player, TheBonusOfTheSpecialStageHasASmallerHeadlineOverASecondLine)
{
    signIn();
    enterLevel(1);
    // The same view serves both stages. Going from 4 to 1 and back to 4 shows that size and second
    // line are set anew in both directions.
    for (const auto& [stage, headline, size, secondLine] :
         {std::tuple{4, "M013", 60, "M014"}, {1, "M015", 100, ""}, {4, "M013", 60, "M014"}}) {
        sceneNode("StageCoinResultView")
            .get<stage_complete_control>()
            .SetStageBobusView(Row().set("stage_seq", stage).set("present_amount", 5));
        run("wait 0.5");
        auto& text1 = onScreen("StageCoinResultView/Text1").get<Label>();
        Node& text2 = onScreen("StageCoinResultView/Text2");
        EXPECT_EQ(text1.text(), tr(headline));
        EXPECT_EQ(text1.fontSize(), size);
        EXPECT_EQ(text2.text(), QString(secondLine).isEmpty() ? "" : tr(secondLine));
    }
}

class ClearViews : public Player, public testing::WithParamInterface<const char*> {};

TEST_P(ClearViews, KeepDaliOffEveryWord)
{
    signIn(QString("--screen ") + GetParam());
    enterLevel(1);
    // Scene coordinates, since picture and label may have different parents and their own
    // rectangles could not be compared.
    const auto rectOf = [](const Node& node) { return node.mapRectToScene(node.boundingRect()); };
    const StageRecord stage =
        Row().set("stage_seq", 1).set("stage_hotspot_name", "Cheomseongdae").set("present_amount", 5);
    const StageRecord special = Row().set("stage_seq", 4).set("present_amount", 5);
    // The order matters below: index 0 opens the completion view, the other two share the coin
    // view.
    const std::function<void(stage_complete_control&)> opens[] = {
        [&](stage_complete_control& view) { view.SetStageClearView(stage); },
        [&](stage_complete_control& view) { view.SetStageBobusView(stage); },
        [&](stage_complete_control& view) { view.SetStageBobusView(special); },
    };
    int checked = 0;
    for (size_t index = 0; index < std::size(opens); ++index) {
        const char* name = index == 0 ? "StageCompleteView" : "StageCoinResultView";
        Node& view = sceneNode(name);
        opens[index](view.get<stage_complete_control>());
        run("wait 0.5");
        for (Picture* dali : view.all<Picture>()) {
            if (!dali->picture().startsWith("mascot"))
                continue;
            for (Label* label : view.all<Label>()) {
                if (!label->isShown() || label->text().isEmpty())
                    continue;
                ++checked;
                EXPECT_FALSE(rectOf(*dali).intersects(rectOf(*label)))
                    << name << " " << index << " " << label->text().toStdString();
            }
        }
        hidePanel(view);
    }
    // Guards against a pass with nothing compared, as when no mascot picture or label was found.
    EXPECT_GE(checked, 9);
}

// From a long phone to a 4:3 tablet, since the room between picture and words changes with the
// shape.
INSTANTIATE_TEST_SUITE_P(, ClearViews, testing::Values("1080x2340", "1080x1920", "1536x2048"));

TEST_F(Player, TheCheerUpShowsTheShareOfTheCourse)
{
    signIn();
    enterLevel(1);
    CommonUtility::SetUserTotalCoin("12345");
    auto& cheerUp = sceneNode("WindowMyStageStatus").get<study_cheerup_control>();
    cheerUp.CheerupAppear(false);
    // A third is shown as 33%, and a course with no stages gives 0% instead of dividing by zero.
    for (const auto& [total, share] : {std::pair{3, "33%"}, {0, "0%"}}) {
        AppConst::TOTAL_STATGE_COUNT = total;
        cheerUp.CheerupSetup(false, 1);
        run("wait 0.1");
        EXPECT_EQ(text("LevelStatus"), share);
    }
    EXPECT_EQ(text("CoinAmount"), "12,345");
}

TEST_F(Player, TheBreatherPraisesInWordsThatNoMissConsolesWith)
{
    signIn();
    for (const char* consolation : {"M025", "M028", "M031"})
        EXPECT_NE(tr("Course_BreatherKorean"), tr(consolation)) << consolation;
}

} // namespace
} // namespace velmora::test
