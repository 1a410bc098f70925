/*
 * Drives the stage list and the step cards against answers set for the server and checks what each
 * card shows and where a learner ends up. Lists are cached, so a test that changes the answer for
 * a list already loaded marks it stale, or the old one could still be shown. enterLevel opens the
 * stage list, openStep goes on to a step, and run plays taps, swipes and waits, which must be long
 * enough for the screen to settle before the next check.
 */
#include "course/study_fixture.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "course/stages/stage_load_control.h"
#include "course/stages/step_top_view.h"
#include "drive/screen_reader.h"
#include "support/contrast.h"
#include "support/ink.h"

namespace velmora::test {
namespace {

using StageList = Study;
using StepCards = Study;

const QByteArray refusal = R"({"result":"NG"})";

TEST_F(StageList, ShowsProgressPriceAndLock)
{
    signIn();
    http().answer("/stage/get/list", R"({"result":"OK","data":[
        {"stage_seq":1,"stage_enable":"1","step_count":5,"step_complete_count":3,"present_amount":5},
        {"stage_seq":2,"stage_enable":"1","step_count":5,"step_complete_count":5},
        {"stage_seq":3,"stage_enable":"0","enter_quantity":30},
        {"stage_seq":4,"stage_enable":"0","enter_quantity":0}]})");
    enterLevel(1);
    EXPECT_EQ(text("Stage_ChildInstance1/ProgressStatus"), "3 /  5 steps");
    // Three of five steps fill 720 of the full 1200.
    EXPECT_EQ(onScreen("Stage_ChildInstance1/ProgressImage").width(), 720);
    EXPECT_TRUE(shown("Stage_ChildInstance1/StageBonus5"));
    EXPECT_EQ(text("Stage_ChildInstance2/ProgressStatus"), "Completed");
    EXPECT_EQ(onScreen("Stage_ChildInstance2/ProgressImage").width(), 1200);
    // A closed stage with a price shows it; with a price of 0 it only says that it is locked.
    EXPECT_EQ(text("Stage_ChildInstance3/CoinBlock"), "30 coins");
    EXPECT_EQ(text("Stage_ChildInstance4/ProgressStatus"), "Locked");

    CommonUtility::SetSubscription("Y");
    enterLevel(1);
    EXPECT_FALSE(shown("Lock"));
    EXPECT_FALSE(shown("CoinBlock"));
}

/// Each label of the node that is on screen and reads at less than 4.5:1 on what lies under it.
QStringList faintLabels(Node& holder, const QImage& picture)
{
    QStringList faint;
    for (Label* label : holder.all<Label>()) {
        if (!drive::isOnScreen(*label) || label->text().trimmed().isEmpty())
            continue;
        // The ground is taken from the pixels of the picture, so the picture has to be drawn with
        // the labels where they are now.
        if (const double ratio = contrast(label->color(), groundOf(picture, *label)); ratio < 4.5)
            faint << QString("%1 %2 (%3:1)").arg(label->name(), label->text()).arg(ratio, 0, 'f', 1);
    }
    return faint;
}

TEST_F(StageList, EveryWordOnTheStageAndStepCardsReads)
{
    signIn();
    http().answer("/stage/get/list", R"({"result":"OK","data":[
        {"stage_seq":1,"stage_enable":"1","step_count":5,"step_complete_count":0},
        {"stage_seq":2,"stage_enable":"1","step_count":5,"step_complete_count":3},
        {"stage_seq":3,"stage_enable":"1","step_count":5,"step_complete_count":5},
        {"stage_seq":4,"stage_enable":"0","enter_quantity":0}]})");
    enterLevel(1);
    const QImage stages = driver().draw();
    for (int stage = 1; stage <= 4; ++stage) {
        Node& card = onScreen(QString("Stage_ChildInstance%1").arg(stage));
        EXPECT_THAT(faintLabels(card, stages), testing::IsEmpty()) << stage;
    }
    run("tap Stage_ChildInstance1 \n wait 1.5");
    EXPECT_THAT(faintLabels(onScreen("Step0"), driver().draw()), testing::IsEmpty());
}

TEST_F(StageList, OutlinesTheFirstOpenStageThatIsNotComplete)
{
    signIn();
    // Only the fields that decide the outline; the stage number is put in front further down.
    // Complete stages and those for sale are passed over, and a stage need not be begun to be
    // chosen: done, untouched, begun gives 2.
    const QString done = R"("stage_enable":"1","step_count":3,"step_complete_count":3)";
    const QString begun = R"("stage_enable":"1","step_count":5,"step_complete_count":2)";
    const QString untouched = R"("stage_enable":"1","step_count":4,"step_complete_count":0)";
    const QString forSale = R"("stage_enable":"0","enter_quantity":30)";
    const struct {
        QStringList stages;
        QString outlined;
    } cases[] = {
        {{done, untouched, begun, forSale}, "2"},
        {{forSale, begun, untouched}, "2"},
        {{untouched, untouched}, "1"},
        {{done, done, forSale}, ""},
    };
    for (const auto& [stages, outlined] : cases) {
        QStringList rows;
        for (const QString& stage : stages)
            rows << QString(R"({"stage_seq":%1,%2})").arg(rows.size() + 1).arg(stage);
        http().answer("/stage/get/list", (R"({"result":"OK","data":[)" + rows.join(',') + "]}").toUtf8());
        Server_Data_Collection::Stage_Server_Data_Cache.markAllStale();
        enterLevel(1);
        // Collects every outlined number, so two outlines would read as 23 and none as an empty
        // text.
        QString seen;
        for (int stage = 1; stage <= int(stages.size()); ++stage) {
            const Node& back = onScreen(QString("Stage_ChildInstance%1/StageBackImage").arg(stage));
            if (back.property("borderWidth").toReal() > 0)
                seen += QString::number(stage);
        }
        EXPECT_EQ(seen, outlined) << rows.join(",").toStdString();
    }
}

TEST_F(StageList, AReloadMakesMissingItemsAndDropsThoseThatAreGone)
{
    signIn();
    // Of this list only stage 3 is in the restored one: 77 must go, and 1, 2 and 4 must be made
    // and stand in their order around 3.
    http().answer("/stage/get/list", R"({"result":"OK","data":[{"stage_seq":3},{"stage_seq":77}]})");
    enterLevel(1);
    http().restore("/stage/get/list");
    // Without this the reload could be served from the list already held.
    stageList().markStale();
    stageList().GetStageData_Reload();
    run("wait 1");

    QStringList names;
    for (const Node* item : sceneNode("Stages").childNodes())
        names << QString(item->name()).remove("Stage_ChildInstance");
    EXPECT_EQ(names, QStringList({"1", "2", "3", "4"}));
}

TEST_F(StageList, ARefusedListLeavesTheLearnerWhereTheyWere)
{
    signIn();
    const auto expectNoticeOver = [&](const QString& panel) {
        EXPECT_FALSE(shown("LoadingView"));
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
        run("tap WindowConfirmPopUp/btnClose\nwait 0.5\nexpect shown " + panel);
    };
    // All three lists refuse at first and are let through one by one, so each refusal is met one
    // screen further along.
    for (const char* path : {"/stage/get/list", "/step/get/list", "/slide/get/list"})
        http().answer(path, refusal);

    enterLevel(1);
    expectNoticeOver("LevelTopView");

    http().restore("/stage/get/list");
    enterLevel(1);
    run("tap Stage_ChildInstance1\nwait 1");
    expectNoticeOver("LevelTopView");

    http().restore("/step/get/list");
    openStep(1, 0);
    expectNoticeOver("StageDetailView");
}

TEST_F(StageList, AFailedPurchaseSaysWhyAndLeavesTheStageClosed)
{
    signIn();
    enterLevel(1);
    // The last body says OK but comes with status 500, and the status decides. A result of -1 has
    // a message of its own; the other two failures share E001.
    const struct {
        QByteArray body;
        int status;
        QString messageId;
    } cases[] = {{R"({"result":"-1"})", 200, "E013"}, {refusal, 200, "E001"}, {R"({"result":"OK"})", 500, "E001"}};
    for (const auto& failure : cases) {
        http().answer("/user/buy/gameitem", failure.body, failure.status);
        run("tap Stage_ChildInstance3\nwait 0.5\ntap WindowBuyStagePopUp/btnOK\nwait 1");
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr(failure.messageId));
        // The lock must still be there, and the next pass taps the same stage again.
        run("tap WindowConfirmPopUp/btnClose\nwait 0.5\nexpect shown Stage_ChildInstance3/Lock");
    }
}

TEST_F(StageList, ShowsWhatWasBoughtInTheShopInFrontOfIt)
{
    signIn();
    enterLevel(2);
    // Measured while the banner still takes its room, to compare with the height after the ads
    // were bought off.
    const qreal heightWithBanner = onScreen("LevelTopView/ScrollView").height();
    // The shortage popup leads to the shop, which opens in front of the stage list; going back
    // must show both purchases on the list without entering the level anew.
    showCoinShortage();
    run("tap WindowCoinRemainErrorPopUp/btnOK\nwait 1\nexpect shown Stage_ChildInstance7/Lock");
    for (const QString offer : {"btnNoAds", "GameItemChildObject/cash_amount"})
        run("tap " + offer +
            "\nwait 0.5\ntap WindowBuyItemPopUp/btnOK\nwait 1\ntap WindowConfirmPopUp/btnClose\nwait 0.5");
    run("back\nwait 0.5\nexpect hidden Stage_ChildInstance7/Lock\nexpect hidden AdBanner");
    EXPECT_EQ(onScreen("LevelTopView/ScrollView").height(), heightWithBanner + 150);
}

TEST_F(StageList, AsksForAReviewOnlyAfterAClear)
{
    signIn();
    enterLevel(1);
    // Nothing is asked at 3 clears or without a clear just now. Counts 4 and 7 bring popup 1, but
    // 7 with a review reply of 1 brings nothing. At 6 it is popup 2 for a reply of 0 and popup 4
    // when there is none; with both replies at 1 nothing comes.
    const struct {
        QString cleared, count, review, share, popup;
    } cases[] = {
        {"Y", "3", "", "", ""},  {"Y", "4", "", "", "1"},  {"N", "4", "", "", ""},  {"Y", "7", "0", "", "1"},
        {"Y", "7", "1", "", ""}, {"Y", "6", "0", "", "2"}, {"Y", "6", "", "", "4"}, {"Y", "6", "1", "1", ""},
    };
    for (const auto& state : cases) {
        CommonUtility::SetStageClearNowYN(state.cleared);
        AppConst::STAGE_COMPLETE_COUNT = state.count;
        CommonUtility::SetReviewPopup1(state.review);
        CommonUtility::SetReviewPopup4(state.share);
        stageList().markStale();
        stageList().GetStageData_Reload();
        run("wait 0.5");
        // Gives the popup it closed or null; closing it here leaves the screen free for the next
        // case.
        const Node* popup = closeFrontPanel({"WindowReviewPopup1", "WindowReviewPopup2", "WindowReviewPopup4"});
        EXPECT_EQ(popup ? popup->name().right(1) : QString(), state.popup) << "case " << &state - cases;
    }
}

TEST_F(StageList, OpensACardOfThePersonalPageAndLeadsBackThere)
{
    signIn();
    // Three values steer this way in: where it started, that it goes on by itself, and the card to
    // open, stage 5 of level 2.
    CommonUtility::SetEnterOrigin("my_card");
    CommonUtility::SetEnterAutoContinue("Y");
    CommonUtility::SetMyCardStageInfo(R"({"level_seq":2,"stage_seq":5})");
    enter("6_study");
    EXPECT_EQ(text("Step0/StepTitle"), "Saying hello");
    // The stage to enter is used up on arrival, and the origin once the back button has led to the
    // personal page.
    EXPECT_EQ(CommonUtility::GetEnterStageInfo(), "");
    run("tap StageDetailView/btnBack\nwait 1\nexpect scene 4_mypage");
    EXPECT_EQ(CommonUtility::GetEnterOrigin(), "");
}

TEST_F(StepCards, ProgressCountsWhatTheStepIsMadeOf)
{
    signIn();
    // The first step counts its type 2 slides, 3 of 3, and leaves the two quizzes out.
    // complete_step settles the matter without any count of finished slides. The last two differ
    // only in quiz_slide_div: Q gives 4 of 8, R gives 0 of 8 and yet reads as in progress.
    const struct {
        QString step, text;
        double share;
    } cases[] = {
        {R"({"slide_type2_count":3,"slide_type2_complete_count":3,"quiz_count":2})", "3 / 3  Completed", 1},
        {R"({"voice_type9_count":2,"voice_success_count":1})", "1 / 2  in progress", 0.5},
        {R"({"slide_count":4})", "Not started", 0},
        {R"({"slide_count":4,"complete_step":"1"})", "Completed", 1},
        {R"({"quiz_count":8,"quiz_complete_count":4,"quiz_slide_div":"Q"})", "4 / 8  in progress", 0.5},
        {R"({"quiz_count":8,"quiz_complete_count":4,"quiz_slide_div":"R"})", "0 / 8  in progress", 0},
    };
    for (const auto& expected : cases) {
        const StepProgress progress = progressOf(Row::parse(expected.step));
        EXPECT_EQ(progress.text, expected.text);
        EXPECT_EQ(progress.share, expected.share);
    }
}

TEST_F(StepCards, AnEmptyStepCannotStartAndAReloadMakesMissingCards)
{
    signIn();
    enterLevel(1);
    // Step 12 comes with no count of slides or quizzes, which is what makes it unable to start.
    http().answer("/step/get/list", R"({"result":"OK","data":[{"step_seq":11,"slide_count":4},{"step_seq":12}]})");
    openStep(1, 0);
    run("back\nwait 1\nswipe left\nwait 1.5\nswipe left\nwait 1.5");
    EXPECT_EQ(text("Step1/btnStart"), tr("M011"));
    EXPECT_FALSE(onScreen("Step1/btnStart").respondsToTaps());

    http().restore("/step/get/list");
    Server_Data_Collection::Step_Server_Data_Cache.markAllStale();
    // Goes through the player and back, after which the third card, absent from the first answer,
    // must exist: two swipes from Step0 reach Step2.
    run("swipe right\nwait 1.5\ntap Step0/btnStart\nwait 2\nback\nwait 1\nswipe left\nwait 1.5\nswipe left\nwait 1.5");
    EXPECT_EQ(text("Step2/btnStart"), tr("M012"));
    EXPECT_NEAR(onScreen("Step2").posX(), 0, 5);
}

TEST_F(StepCards, ShowTheKoreanOfTheStepLargestBelowItsProse)
{
    signIn();
    enterLevel(1);
    const struct {
        QString description, prose, korean;
    } cases[] = {
        {R"(Say three friendly phrases.\n안녕하세요\n만나서 반가워요\n감사합니다)", "Say three friendly phrases.",
         "안녕하세요\n만나서 반가워요\n감사합니다"},
        {R"(See how Korean is written and meet ten vowels.\nㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅈ\nㅑ ㅕ ㅛ ㅠ)",
         "See how Korean is written and meet ten vowels.", "ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅈ\nㅑ ㅕ ㅛ ㅠ"},
        {R"(Eight consonants that start most words.\nㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅈ)",
         "Eight consonants that start most words.", "ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅈ"},
        {"Three questions.", "Three questions.", ""},
    };
    const auto rectOf = [](const Node& node) { return node.mapRectToScene(node.boundingRect()); };
    for (const auto& [description, prose, korean] : cases) {
        SCOPED_TRACE(description.toStdString());
        // The description changes with each pass while the step numbers stay, so a cached list
        // would keep showing the first one.
        Server_Data_Collection::Step_Server_Data_Cache.markAllStale();
        http().answer("/step/get/list",
                      QString(R"({"result":"OK","data":[{"step_seq":11,"slide_count":1,"step_name":"Vowels",
            "step_desc":"%1"},{"step_seq":12,"slide_count":1,"step_desc":"%1"}]})")
                          .arg(description)
                          .toUtf8());
        run("tap Stage_ChildInstance1\nwait 1");
        for (const char* card : {"Step0", "Step1"}) { // centred and beside it
            Node& words = onScreen(QString(card) + "/StepDesc");
            EXPECT_EQ(words.text(), prose);
            Node& lines = words.child("StepKorean");
            EXPECT_EQ(lines.text(), korean);
            EXPECT_EQ(lines.isShown(), !korean.isEmpty());
            if (korean.isEmpty())
                continue;
            // The Korean is a child of the description but could still reach beyond it, so its
            // rectangle is checked against the parent's.
            EXPECT_TRUE(rectOf(words).contains(rectOf(lines))) << card;
            EXPECT_FALSE(lines.get<Label>().isCut()) << card;
            if (QString(card) == "Step0") { // the glyphs as the eye sees them, which for single letters are small
                const QImage picture = driver().draw();
                EXPECT_GT(inkHeight(picture, lines, Theme::blue),
                          inkHeight(picture, onScreen("Step0/StepTitle"), Theme::ink));
            }
            const int koreanSize = lines.get<Label>().fontSize();
            // Smaller type for the others must not come with words cut off, so both are checked on
            // each shown label.
            for (Label* label : onScreen(card).all<Label>()) {
                if (label->isShown() && label != &lines) {
                    EXPECT_LT(label->fontSize(), koreanSize) << label->name().toStdString();
                    EXPECT_FALSE(label->isCut()) << label->name().toStdString();
                }
            }
        }
        run("tap StageDetailView/btnBack\nwait 1");
    }
}

} // namespace
} // namespace velmora::test
