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
    ClientOperationHistory::OperationAdd(ClientOperationHistory::completedQuizzes, "901");
    play({quiz(4), quiz(4, R"({"slide_answer":2,"IsCompleteSlide":"1","IsVoiceSuccessSlide":1})")}, Normal, true);
    answer({"SelectBox2"});
    answer({"SelectBox2"});
    EXPECT_THAT(http().sent(success), testing::IsEmpty());
    EXPECT_TRUE(shown("WindowMyStageStatus"));
    EXPECT_EQ(AppConst::STAGE_COMPLETE_COUNT, "0");
}

TEST_F(QuizFlow, AReportThatDidNotGetThroughIsSentAgainWithTheNextAnswer)
{
    play({quiz(4), quiz(4)});
    const std::vector<std::pair<QByteArray, int>> outcomes{
        {"", 0}, {R"({"result":"-1"})", 200}, {R"({"result":"OK"})", 200}};
    for (const auto& [body, status] : outcomes) {
        http().answer(success, body, status);
        answer({"SelectBox2"});
        EXPECT_EQ(text("QuizNo"), "1 / 2");
    }
    // The last was accepted, but did not say how to go on.
    answer({"SelectBox2"});
    EXPECT_EQ(text("QuizNo"), "2 / 2");
    EXPECT_EQ(http().sent(success).size(), 3);
}

TEST_F(QuizFlow, TheStageCheckDecidesWhatEndsTheLastStep)
{
    struct Case {
        Mode mode;
        QByteArray stageComplete;
        QString view, stagesAfterwards;
    };
    http().answer(success, R"({"result":"OK","data":{"step_complete":"1"}})");
    for (const Case& c : {Case{Normal, "0", "StepCompleteView", "0"}, Case{Ranking, "0", "QuizResultView", "0"},
                          Case{Normal, "1", "WindowMyStageStatus", "1"}}) {
        SCOPED_TRACE(c.view.toStdString());
        http().answer(stageCheck, R"({"result":"OK","data":{"stage_complete":")" + c.stageComplete + "\"}}");
        play({quiz(4)}, c.mode, true);
        answer(c.mode == Ranking ? QStringList{"SelectBox2", "btnConfirm"} : QStringList{"SelectBox2"});
        EXPECT_TRUE(shown(c.view));
        EXPECT_EQ(AppConst::STAGE_COMPLETE_COUNT, c.stagesAfterwards);
        hidePanel("QuizResultView");
    }
    EXPECT_EQ(http().sent(stageCheck).at(0).toJson(), R"({"user_seq":"1001","stage_seq":"1","level_seq":"1"})");
}

TEST_F(QuizFlow, ARankingAnswerCountsOnceHoweverOftenItIsConfirmed)
{
    play({quiz(4), twoSyllables(), sentence(), quiz(4)}, Ranking);
    for (const QStringList& picks : {QStringList{"SelectBox2", "SelectBox3"}, QStringList{"Character2"},
                                     QStringList{"Character10", "Character1"}}) {
        answer(picks);
        run("tap btnConfirm \n wait 0.25 \n tap btnConfirm \n wait 2");
    }
    EXPECT_EQ(Quiz_Result_Cache, QStringList({"NG", "NG", "NG"}));
    QStringList reported;
    for (const Row& report : http().sent(fail))
        reported << report.text("user_answer");
    EXPECT_EQ(reported, QStringList({"3", "2#0", "다 가나 "}));
}

TEST_F(QuizFlow, ARankingAnswerThatWasRefusedCanBeGivenAgainAndCountsOnce)
{
    struct Case {
        Row quiz;
        QStringList wrong, right;
    };
    http().answer(fail, R"({"result":"-1"})");
    for (const Case& c : {Case{quiz(4), {"SelectBox1"}, {"SelectBox2"}},
                          Case{twoSyllables(), {"Character1"}, {"btnClear", "Character2", "Character4"}},
                          Case{sentence(), {"Character1"}, {"Character10"}}}) {
        SCOPED_TRACE(c.quiz.number("slide_template"));
        play({c.quiz, quiz(4)}, Ranking);
        answer(c.wrong + QStringList{"btnConfirm"});
        http().answer(success, R"({"result":"OK"})"); // accepted, but it does not say how to go on
        answer(c.right + QStringList{"btnConfirm"});
        answer({"btnConfirm"});
        EXPECT_EQ(text("QuizNo"), "2 / 2");
        EXPECT_EQ(Quiz_Result_Cache, QStringList{"OK"});
    }
}

TEST_F(QuizFlow, AMissedRankingQuizCanBeAnsweredEachTimeItComesBack)
{
    play({quiz(4), quiz(4)}, Ranking);
    answer({"SelectBox1", "btnConfirm"});
    for (int page = 0; page < 3; ++page)
        answer({"SelectBox2", "btnConfirm"});
    EXPECT_TRUE(shown("StepCompleteView"));
}

TEST_F(QuizFlow, InReviewTheMarkLeftByARankingPickGoesToTheBoxJudged)
{
    for (const char* id : {"901", "902"})
        ClientOperationHistory::OperationAdd(ClientOperationHistory::completedQuizzes, id);
    play({quiz(4), quiz(4)}, Ranking);
    answer({"SelectBox1", "btnConfirm"});
    answer({"SelectBox2", "btnConfirm"});
    ASSERT_TRUE(shown("QuizResultView"));
    run("wait 5 \n tap QuizResultView/btnClose \n wait 2");
    ASSERT_EQ(text("QuizNo"), "1 / 2");
    const auto marked = [this](const char* box) { return onScreen(box).color() != Theme::white; };
    EXPECT_TRUE(marked("SelectBox1"));

    run("tap SelectBox2 \n wait 0.5");
    EXPECT_TRUE(shown("QuizSuccessView"));
    EXPECT_FALSE(marked("SelectBox1"));
    EXPECT_TRUE(marked("SelectBox2"));
}

TEST_F(QuizFlow, GoingBackAndForthNeverStopsOnThePlaceThatAMissedPageLeft)
{
    play({quiz(4), quiz(4), quiz(4)});
    answer({"SelectBox2"});
    answer({"SelectBox1"});
    answer({"SelectBox2"});
    answer({"btnPrev"});
    EXPECT_EQ(text("QuizNo"), "1 / 3");
    answer({"SelectBox2"});
    EXPECT_EQ(text("QuizNo"), "3 / 3");
}

} // namespace
} // namespace velmora::test
