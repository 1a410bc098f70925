#include "core/stored_values.h"
#include "reliability/tour_replay.h"
#include "widgets/controller.h"

namespace velmora::test {
namespace {

constexpr const char* buyPath = "/user/buy/gameitem";
constexpr const char* userPath = "/user/auth/info";
/// The tour starts with 40 coins, and the third stage costs 30.
const QString coinsAfterPurchase = "10";

/// The stage purchase of a tour, whose answers the server gives and the way back loses or changes.
class DoubtfulAnswer : public TourReplay {
protected:
    /// Plays up to the learner's "Yes" to buying the third stage, and a moment beyond.
    void buyTheThirdStage(SpoilingHttp::Spoil spoil)
    {
        begin("course_buy_stage", std::move(spoil));
        playThrough("tap WindowBuyStagePopUp/btnOK");
        run("wait 1");
    }

    /// Spoils the `nth` answer to `path` after the purchase was sent (0: the purchase's own).
    SpoilingHttp::Spoil afterPurchase(const QString& path, int nth, std::function<void(platform::HttpResponse&)> how)
    {
        return [this, path, nth, how](const platform::HttpRequest& request, platform::HttpResponse& answer) {
            const QString sent = QUrl(request.url).path();
            m_bought = m_bought || sent == buyPath;
            if (m_bought && sent == path && m_seen++ == nth)
                how(answer);
        };
    }

    bool stageOpen() { return !shown("Stage_ChildInstance3/Lock"); }

    /// Spoils the first answer to `path` only.
    static SpoilingHttp::Spoil firstAnswerTo(const QString& path, std::function<void(platform::HttpResponse&)> how)
    {
        // The spoil is copied on its way, so the copies share what has been spoiled.
        return [path, how, spoiled = std::make_shared<bool>(false)](const platform::HttpRequest& request,
                                                                    platform::HttpResponse& answer) {
            if (QUrl(request.url).path() == path && !std::exchange(*spoiled, true))
                how(answer);
        };
    }

    /// Plays the tour up to and with `line`.
    void playThrough(const QString& line)
    {
        while (next() != line)
            playNext();
        playNext();
    }

    static void cutOff(platform::HttpResponse& answer) { answer = {.error = "Connection reset"}; }

private:
    bool m_bought = false;
    int m_seen = 0;
};

// The server sold the stage, but the app never heard so, or heard that it was owned already: it loads the user and
// the stages again, and shows what the server holds.
TEST_F(DoubtfulAnswer, ALostAnswerToAPurchaseIsToldAndTheScreenShowsWhatTheServerHolds)
{
    buyTheThirdStage(afterPurchase(buyPath, 0, [](platform::HttpResponse& answer) { answer = {.error = "reset"}; }));
    EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
    EXPECT_TRUE(stageOpen());
    EXPECT_EQ(CommonUtility::GetUserTotalCoin(), coinsAfterPurchase);
}

TEST_F(DoubtfulAnswer, APurchaseSaidToBeOwnedAlreadyShowsTheStageOpen)
{
    buyTheThirdStage(
        afterPurchase(buyPath, 0, [](platform::HttpResponse& answer) { answer.body = R"({"result":"-1"})"; }));
    EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E013"));
    EXPECT_TRUE(stageOpen());
    EXPECT_EQ(CommonUtility::GetUserTotalCoin(), coinsAfterPurchase);
}

TEST_F(DoubtfulAnswer, AUserReloadThatFailsAfterAPurchaseIsSentAgain)
{
    buyTheThirdStage(afterPurchase(userPath, 0, [](platform::HttpResponse& answer) { answer = {.status = 500}; }));
    EXPECT_EQ(CommonUtility::GetUserTotalCoin(), "40");
    run("wait 6");
    EXPECT_EQ(CommonUtility::GetUserTotalCoin(), coinsAfterPurchase);
    EXPECT_TRUE(stageOpen());
}

TEST_F(DoubtfulAnswer, AUserReloadThatFailsInOneSceneIsSentAgainInTheNext)
{
    const auto lost = [](platform::HttpResponse& answer) { answer = {.error = "Connection reset"}; };
    buyTheThirdStage(afterPurchase(userPath, 0, lost));
    run("tap LevelTopView/btnBack\nwait 2");
    EXPECT_EQ(text("btnCoin"), coinsAfterPurchase);
}

// The server completed the step, but its answer was lost: the learner declines to send it again, and the cards show
// the step completed all the same.
TEST_F(DoubtfulAnswer, AStepReportWhoseAnswerWasLostLeavesTheCardsAsTheServerHoldsThem)
{
    begin("course_lesson", firstAnswerTo("/step/complete/info", cutOff));
    playThrough("tap StepCompleteView/btnNextStage");
    run("wait 1");
    EXPECT_EQ(text("WindowOkCancelPopUp/WindowTitle"), tr("Course_NotSaved"));
    run("tap WindowOkCancelPopUp/btnClose\nwait 2\ntap btnAdClose\nwait 1\nswipe right\nwait 1.5");
    EXPECT_EQ(text("Step0/CompleteStatus"), tr("046"));
}

// The server kept a miss on a ranking page, but its answer was lost: the learner leaves, and on coming back finds the
// page answered, so that no second answer makes the score differ from the server's.
TEST_F(DoubtfulAnswer, ARankingAnswerWhoseAnswerWasLostIsKeptOnReentry)
{
    begin("quiz_ranking_again", firstAnswerTo("/quiz/complete/fail", cutOff));
    playThrough("tap btnConfirm");
    run("wait 2");
    EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
    run("tap WindowConfirmPopUp/btnClose\ntap SlideTopView/btnBack\nwait 1\ntap Step0/btnStart\nwait 2");
    EXPECT_TRUE(shown("CompleteImage"));
}

// The answer reaches the server, the page that sent it is gone before its answer comes, and the cards still show what
// the server holds.
TEST_F(DoubtfulAnswer, AnAnswerWhosePageIsClosedBeforeItsAnswerLeavesTheCardsAsTheServerHoldsThem)
{
    // The scene changes while the answer is on its way, as the idle rule may change it. A back key no longer can: it
    // waits for the tap in front of it.
    bool left = false;
    begin("quiz_stage-clear", [&left](const platform::HttpRequest& request, platform::HttpResponse&) {
        if (QUrl(request.url).path() == "/quiz/complete/success" && !std::exchange(left, true))
            engine::loadScene("6_study");
    });
    while (next() != "tap Step2/btnStart")
        playNext();
    run("tap Step2/btnStart\nwait 1.5\ntap SelectBox2\nwait 2");
    ASSERT_TRUE(left);
    run("tap Stage_ChildInstance1\nwait 1");
    run("swipe left\nwait 1\nswipe left\nwait 1");
    EXPECT_EQ(text("Step2/CompleteStatus"), "1 / 3  " + tr("045"));
}

// The stage's check failed and the user was loaded again, with the stage counted: the check sent again finds the
// stage complete, and the learner's figures stay those of the server.
TEST_F(DoubtfulAnswer, AStageCheckSentAgainCountsTheStageOnce)
{
    begin("quiz_stage-clear", firstAnswerTo("/stage/complete/check", [](auto& answer) { answer = {.status = 500}; }));
    while (next() != "tap WindowMyStageStatus/btnClose")
        playNextBlindly();
    run("wait 1");
    EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
    run("tap WindowConfirmPopUp/btnClose\nwait 0.5\ntap SelectBox3\nwait 3");
    EXPECT_EQ(text("WindowMyStageStatus/CardAmount"), "1");
}

// The second tap of a double tap on "Yes" lands on the stage beneath, which the server is selling at that moment: it
// must not offer the stage again, nor buy it twice.
TEST_F(DoubtfulAnswer, ATapRightAfterYesBuysTheStageOnce)
{
    int purchases = 0;
    begin("course_buy_stage", [&purchases](const platform::HttpRequest& request, platform::HttpResponse&) {
        purchases += QUrl(request.url).path() == buyPath;
    });
    playThrough("tap WindowBuyStagePopUp/btnOK");
    for (const QString tap : {"tap Stage_ChildInstance3", "wait 0.1", "tap WindowBuyStagePopUp/btnOK", "wait 1"}) {
        try {
            run(tap);
        } catch (const drive::Failure&) { // NOLINT(bugprone-empty-catch): covered, as it should be
        }
    }
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(shown("WindowBuyStagePopUp"));
    EXPECT_TRUE(stageOpen());
}

} // namespace
} // namespace velmora::test
