/*
 * Plays whole quiz steps through the app's screens and checks the page moves, the reports sent to
 * the server and the results kept. A test prepares the server's answers, opens a list of quizzes
 * with play, taps through them with answer, then reads the visible texts, Quiz_Result_Cache and
 * the requests. In Normal mode a tap on a box is judged at once and a wrong one is not reported;
 * in Ranking mode a pick counts once confirmed, and right and wrong ones are both reported. Sent
 * requests add up over a whole test, loops included.
 */
#include "core/app_const.h"
#include "core/caches.h"
#include "core/stored_entry.h"
#include "quizzes/quiz_test.h"

namespace velmora::test {
namespace {

using Server_Data_Collection::Quiz_Result_Cache;
using QuizFlow = QuizTest;

TEST_F(QuizFlow, OnlyTheRightAnswerIsReportedAndOnlyOnce)
{
    play({quiz(4), quiz(4)});
    answer({"SelectBox1"});
    answer({"SelectBox2"});
    EXPECT_THAT(http().sent(fail), testing::IsEmpty());
    ASSERT_EQ(http().sent(success).size(), 1);
    EXPECT_EQ(http().sent(success)[0].toJson(),
              R"({"user_quiz_seq":"0","user_seq":"1001","quiz_detail_seq":"901","step_seq":"903","stage_seq":"1"})");

    answer({"SelectBox2"});
    // The quiz missed once comes back for two more right answers, each visit with its own mark,
    // before the step is complete. Neither is reported, so the total stays at one report for each
    // quiz.
    for (const char* mark : {"RetryImage", "RetryImage2"}) {
        EXPECT_EQ(text("QuizNo"), "1 / 2");
        EXPECT_TRUE(shown(mark));
        answer({"SelectBox2"});
    }
    EXPECT_TRUE(shown("StepCompleteView"));
    EXPECT_EQ(http().sent(success).size(), 2);
}

TEST_F(QuizFlow, AQuizThatTheServerOrTheDeviceKnowsIsNotReported)
{
    // The device knows the first quiz from its own history, and the server marks the second one as
    // done in the quiz data.
    ClientOperationHistory::OperationAdd(ClientOperationHistory::completedQuizzes, "901");
    play({quiz(4), quiz(4, R"({"slide_answer":2,"IsCompleteSlide":"1","IsVoiceSuccessSlide":1})")}, Normal, true);
    answer({"SelectBox2"});
    answer({"SelectBox2"});
    EXPECT_THAT(http().sent(success), testing::IsEmpty());
    EXPECT_TRUE(shown("WindowMyStageStatus"));
    // The stage window appears, but with nothing reported the stage is not counted again.
    EXPECT_EQ(AppConst::STAGE_COMPLETE_COUNT, "0");
}

TEST_F(QuizFlow, AReportThatDidNotGetThroughIsToldAndSentAgainWithTheNextAnswer)
{
    play({quiz(4), quiz(4)});
    // Once no answer at all, and once a proper answer that refuses the report. The player sees the
    // same message for both and stays on the page.
    const std::vector<std::pair<QByteArray, int>> outcomes{{"", 0}, {R"({"result":"-1"})", 200}};
    for (const auto& [body, status] : outcomes) {
        http().answer(success, body, status);
        // Tapped directly with a short wait, to look at the message before anything else happens.
        run("tap SelectBox2 \n wait 0.5");
        EXPECT_FALSE(shown("QuizSuccessView"));
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
        run("tap WindowConfirmPopUp/btnClose \n wait 2.5");
        EXPECT_EQ(text("QuizNo"), "1 / 2");
    }
    // Accepted, but it does not say how to go on.
    http().answer(success, R"({"result":"OK"})");
    run("tap SelectBox2 \n wait 0.5");
    EXPECT_TRUE(shown("QuizSuccessView"));
    run("wait 2.5");
    EXPECT_EQ(text("QuizNo"), "1 / 2");
    answer({"SelectBox2"});
    EXPECT_EQ(text("QuizNo"), "2 / 2");
    // Two failed reports and the accepted one. The last tap moves the page without a fourth, as
    // the server already has the answer.
    EXPECT_EQ(http().sent(success).size(), 3);
}

TEST_F(QuizFlow, TheStageCheckDecidesWhatEndsTheLastStep)
{
    struct Case {
        Mode mode;
        QByteArray stageComplete;
        QString view, stagesAfterwards;
        /// The status of the user loaded again for a complete stage; without an answer the stage is counted here.
        int userStatus = 200;
    };
    // A completed step makes the app ask the stage check, whose answer then decides between the
    // views below.
    http().answer(success, R"({"result":"OK","data":{"step_complete":"1"}})");
    // The third case takes its count of 3 from the user loaded again. In the fourth that load
    // fails with 500, so the app adds the stage itself to the 3 left by the case before: 4. The
    // order of the cases matters.
    for (const Case& c :
         {Case{Normal, "0", "StepCompleteView", "0"}, Case{Ranking, "0", "QuizResultView", "0"},
          Case{Normal, "1", "WindowMyStageStatus", "3"}, Case{Normal, "1", "WindowMyStageStatus", "4", 500}}) {
        SCOPED_TRACE(c.view.toStdString());
        http().answer("/user/auth/info", R"({"result":"OK","data":[{"CompleteStageCount":3}]})", c.userStatus);
        http().answer(stageCheck, R"({"result":"OK","data":{"stage_complete":")" + c.stageComplete + "\"}}");
        play({quiz(4)}, c.mode, true);
        answer(c.mode == Ranking ? QStringList{"SelectBox2", "btnConfirm"} : QStringList{"SelectBox2"});
        EXPECT_TRUE(shown(c.view));
        EXPECT_EQ(AppConst::STAGE_COMPLETE_COUNT, c.stagesAfterwards);
        // A panel left open would let the next case pass without showing its own.
        hidePanel("QuizResultView");
        hidePanel("WindowMyStageStatus");
    }
    EXPECT_EQ(http().sent(stageCheck).at(0).toJson(), R"({"user_seq":"1001","stage_seq":"1","level_seq":"1"})");
}

TEST_F(QuizFlow, ARankingAnswerCountsOnceHoweverOftenItIsConfirmed)
{
    // The fourth quiz stays unanswered, so that the step does not end while the confirm button is
    // tapped repeatedly.
    play({quiz(4), twoSyllables(), sentence(), quiz(4)}, Ranking);
    // The later of two picks counts, so box 3 is reported. A syllable quiz with one of its two
    // places filled reports 0 for the other: "2#0".
    for (const QStringList& picks : {QStringList{"SelectBox2", "SelectBox3"}, QStringList{"Character2"},
                                     QStringList{"Character10", "Character1"}}) {
        answer(picks);
        // Two more taps while the page is about to move must neither report the answer again nor
        // confirm anything on the next page.
        run("tap btnConfirm \n wait 0.1 \n tap btnConfirm \n wait 2");
    }
    EXPECT_EQ(Quiz_Result_Cache.values(), QStringList({"NG", "NG", "NG"}));
    QStringList reported;
    for (const Row& report : http().sent(fail))
        reported << report.text("user_answer");
    EXPECT_EQ(reported, QStringList({"3", "2#0", "다 가나 "}));
}

TEST_F(QuizFlow, AStageCheckThatDidNotGetThroughIsToldAndAskedAgain)
{
    // `again` is what the player does after the failure: a Normal page takes its answer once more,
    // while a Ranking page keeps the confirmed one and needs just the next button.
    struct Case {
        Mode mode;
        QStringList answer, again;
        QString view;
    };
    http().answer(success, R"({"result":"OK","data":{"step_complete":"1"}})");
    for (const Case& c : {Case{Normal, {"SelectBox2"}, {"SelectBox2"}, "WindowMyStageStatus"},
                          Case{Ranking, {"SelectBox2", "btnConfirm"}, {"btnNext"}, "QuizResultView"}}) {
        SCOPED_TRACE(c.view.toStdString());
        http().answer("/user/auth/info", R"({"result":"OK","data":[{"CompleteStageCount":3}]})");
        // An empty body with status 0 stands for a request that got no answer.
        http().answer(stageCheck, "", 0);
        play({quiz(4)}, c.mode, true);
        answer(c.answer);
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
        EXPECT_FALSE(shown(c.view));

        run("tap WindowConfirmPopUp/btnClose");
        // The lost check may have paid the stage's coins, so the user has been loaded again by now, with the stage
        // counted: the check sent again does not count it once more.
        EXPECT_EQ(AppConst::STAGE_COMPLETE_COUNT, "3");
        http().answer(stageCheck, R"({"result":"OK","data":{"stage_complete":"1"}})");
        answer(c.again);
        EXPECT_TRUE(shown(c.view));
        EXPECT_EQ(AppConst::STAGE_COMPLETE_COUNT, "3");
        hidePanel(c.view);
    }
    // One report for each case, as the answer itself had got through. Only the stage check is
    // repeated, twice in each of the two cases.
    EXPECT_EQ(http().sent(success).size(), 2);
    EXPECT_EQ(http().sent(stageCheck).size(), 4);
}

TEST_F(QuizFlow, ARankingAnswerThatDidNotGetThroughIsToldAndTheConfirmedOneIsSentAgain)
{
    // `wrong` is confirmed but its report is lost; `right` is picked afterwards and would complete
    // the correct answer if it were allowed to count.
    struct Case {
        Row quiz;
        QStringList wrong, right;
        QString confirmed;
    };
    // The step is not complete, so the accepted report leads to the second page and not to a stage
    // check.
    const QByteArray accepted = R"({"result":"OK","data":{"step_complete":"0"}})";
    for (const Case& c : {Case{quiz(4), {"SelectBox1"}, {"SelectBox2"}, "1"},
                          Case{twoSyllables(), {"Character1"}, {"btnClear", "Character2", "Character4"}, "1#0"},
                          Case{sentence(), {"Character1"}, {"Character10"}, "가나 "}}) {
        SCOPED_TRACE(c.quiz.number("slide_template"));
        http().answer(fail, "", 0);
        play({c.quiz, quiz(4)}, Ranking);
        answer(c.wrong + QStringList{"btnConfirm"});
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
        run("tap WindowConfirmPopUp/btnClose");

        http().answer(fail, accepted);
        answer(c.right + QStringList{"btnConfirm"});
        // What goes out again is the answer confirmed first, not the one now on screen. Otherwise
        // a failed report would give the player a second try.
        EXPECT_EQ(http().sent(fail).back().text("user_answer"), c.confirmed);
        EXPECT_EQ(text("QuizNo"), "2 / 2");
        EXPECT_EQ(Quiz_Result_Cache.values(), QStringList{"NG"});
    }
    EXPECT_THAT(http().sent(success), testing::IsEmpty());
}

TEST_F(QuizFlow, ARankingPageTakesOneAnswerAndKeepsItOnALaterVisit)
{
    http().answer(fail, R"({"result":"OK","data":{"step_complete":"1"}})");
    http().answer(stageCheck, R"({"result":"OK","data":{"stage_complete":"0"}})");

    // Answered, left by the previous button and answered again.
    play({quiz(4), quiz(4)}, Ranking, true);
    answer({"SelectBox2", "btnConfirm"});
    // Back on the answered page, the tap on box 1 must not change the stored result.
    answer({"btnPrev", "SelectBox1"});
    EXPECT_TRUE(shown("CompleteImage"));
    EXPECT_FALSE(onScreen("btnConfirm").respondsToTaps());
    answer({"btnNext"});
    answer({"SelectBox1", "btnConfirm"});
    // One right answer of two gives 50 points; had the later pick replaced the first, it would be
    // none.
    EXPECT_EQ(text("QuizResultView/Score"), "50 pts");
    EXPECT_EQ(Quiz_Result_Cache.values(), QStringList({"OK", "NG"}));
    EXPECT_EQ(http().sent(success).size() + http().sent(fail).size(), 2);
    hidePanel("QuizResultView");

    // The first page was answered on an earlier visit, rightly or wrongly, and the other is answered now.
    http().answer(success, R"({"result":"OK","data":{"step_complete":"1"}})");
    struct Case {
        const char* before;
        const char* box;
        QStringList kept;
    };
    // In the data of an earlier visit, "2" with 0 counts as answered wrongly and "1" with 1 as
    // answered rightly. The second page gets the opposite result, so the score is 50 both times
    // and the order of the kept values tells the cases apart.
    for (const Case& c : {Case{R"("IsCompleteSlide":"2","IsVoiceSuccessSlide":0)", "SelectBox2", {"NG", "OK"}},
                          Case{R"("IsCompleteSlide":"1","IsVoiceSuccessSlide":1)", "SelectBox1", {"OK", "NG"}}}) {
        SCOPED_TRACE(c.before);
        // Taken before each case because the requests of the earlier ones still count. The page
        // answered on the earlier visit must not add one.
        const auto reports = http().sent(success).size() + http().sent(fail).size();
        play({quiz(4, QString(R"({"slide_answer":2,%1})").arg(c.before)), quiz(4)}, Ranking, true);
        answer({"SelectBox1"});
        EXPECT_TRUE(shown("CompleteImage"));
        EXPECT_FALSE(onScreen("btnConfirm").respondsToTaps());
        answer({"btnNext"});
        answer({c.box, "btnConfirm"});
        EXPECT_EQ(text("QuizResultView/Score"), "50 pts");
        EXPECT_EQ(Quiz_Result_Cache.values(), c.kept);
        EXPECT_EQ(http().sent(success).size() + http().sent(fail).size(), reports + 1);
        hidePanel("QuizResultView");
    }
}

TEST_F(QuizFlow, ASyllableQuizWhoseLettersDidNotComeSaysSoWhenItIsReachedAndCanBePassed)
{
    // No answer at all, and an answer without letters, leave nothing to answer with.
    for (const auto& [mode, answerText, status] :
         {std::tuple{Normal, "", 0}, {Ranking, "", 0}, {Normal, R"({"result":"OK","data":[]})", 200}}) {
        SCOPED_TRACE(answerText);
        http().answer(letters, answerText, status);
        // The syllable quiz comes second, so the missing letters must not be announced while the
        // first page is still showing.
        play({quiz(4), twoSyllables()}, mode);
        EXPECT_FALSE(shown("WindowConfirmPopUp"));
        answer(mode == Ranking ? QStringList{"SelectBox2", "btnConfirm"} : QStringList{"SelectBox2"});
        EXPECT_EQ(text("QuizNo"), "2 / 2");
        EXPECT_EQ(text("WindowConfirmPopUp/WindowsMessage"), tr("E001"));
        run("tap WindowConfirmPopUp/btnClose");
        // Nothing can be answered here, so the next button has to lead past the page, or the step
        // could never be finished.
        answer({"btnNext"});
        EXPECT_TRUE(shown("StepCompleteView"));
    }
}

TEST_F(QuizFlow, AnAnswerDuringTheMidStepCheerUpMovesThePageOnlyOnce)
{
    Rows quizzes;
    for (int page = 0; page < 10; ++page)
        quizzes.push_back(quiz(4));
    play(quizzes);
    for (int page = 0; page < 5; ++page)
        answer({"SelectBox2"});
    run("tap WindowInterCheerup/btnClose");
    // The cheer-up lets the strip go 9.4 seconds after the fifth answer; this one's move would come 0.1 seconds later.
    run("wait 6.1 \n tap SelectBox2 \n wait 2");
    // Two moves are pending, one from the cheer-up and one from the answer. If both took place,
    // the page would be 7.
    EXPECT_EQ(text("QuizNo"), "6 / 10");
}

TEST_F(QuizFlow, AMissedSentenceComesBackWithItsAnswerToShow)
{
    play({sentence(), quiz(4)});
    answer({"Character1", "btnConfirm"});
    // The first try stays on the page and has to be cleared. Character1 gives "가나" and Character10
    // gives "다", which in this order is right although the sentence itself is spaced differently.
    answer({"btnClear", "Character1", "Character10", "btnConfirm"});
    answer({"SelectBox2"});
    ASSERT_TRUE(shown("RetryImage"));
    // The label first offers to show the answer; tapping it puts the sentence in its place.
    ASSERT_EQ(text("AnswerText"), tr("072"));
    run("tap AnswerText \n wait 0.5");
    EXPECT_TRUE(shown("AnswerText"));
    EXPECT_EQ(text("AnswerText"), "가 나다");
}

TEST_F(QuizFlow, AMissedRankingQuizComesBackAsAnswered)
{
    play({quiz(4), quiz(4)}, Ranking);
    answer({"SelectBox1", "btnConfirm"});
    answer({"SelectBox2", "btnConfirm"});
    EXPECT_EQ(text("QuizNo"), "1 / 2");
    EXPECT_TRUE(shown("RetryImage"));
    EXPECT_TRUE(shown("CompleteImage"));
    // The tap on the box changes nothing on an answered page, so it is the next button that moves
    // on.
    answer({"SelectBox2", "btnNext"});
    EXPECT_TRUE(shown("RetryImage2"));
    answer({"SelectBox2", "btnNext"});
    EXPECT_TRUE(shown("StepCompleteView"));
    // The two retry visits add no reports: one wrong and one right answer are all that the server
    // hears of.
    EXPECT_EQ(http().sent(fail).size(), 1);
    EXPECT_EQ(http().sent(success).size(), 1);
}

TEST_F(QuizFlow, InReviewTheMarkLeftByARankingPickGoesToTheBoxJudged)
{
    http().answer(success, R"({"result":"OK","data":{"step_complete":"1"}})");
    http().answer(stageCheck, R"({"result":"OK","data":{"stage_complete":"0"}})");
    play({quiz(4), quiz(4)}, Ranking, true);
    answer({"SelectBox1", "btnConfirm"});
    answer({"SelectBox2", "btnConfirm"});
    ASSERT_TRUE(shown("QuizResultView"));
    // Closing the result starts the review at the first page, where the pick made in Ranking mode
    // is still marked.
    run("wait 5 \n tap QuizResultView/btnClose \n wait 2");
    ASSERT_EQ(text("QuizNo"), "1 / 2");
    // An unmarked box is white, so any other colour counts as a mark, whichever it is.
    const auto marked = [this](const char* box) { return onScreen(box).color() != Theme::white; };
    EXPECT_TRUE(marked("SelectBox1"));

    // In review a tap is judged at once, without the confirm button.
    run("tap SelectBox2 \n wait 0.5");
    EXPECT_TRUE(shown("QuizSuccessView"));
    EXPECT_FALSE(marked("SelectBox1"));
    EXPECT_TRUE(marked("SelectBox2"));
}

TEST_F(QuizFlow, GoingBackAndForthNeverStopsOnThePlaceThatAMissedPageLeft)
{
    play({quiz(4), quiz(4), quiz(4)});
    answer({"SelectBox2"});
    // A wrong pick keeps the second page open. The right one that follows moves on, but the page
    // counts as missed and leaves its place to come back later.
    answer({"SelectBox1"});
    answer({"SelectBox2"});
    answer({"btnPrev"});
    EXPECT_EQ(text("QuizNo"), "1 / 3");
    answer({"SelectBox2"});
    // Both ways, back from 3 to 1 and on from 1 to 3, have to step over the empty second place.
    EXPECT_EQ(text("QuizNo"), "3 / 3");
}

} // namespace
} // namespace velmora::test
