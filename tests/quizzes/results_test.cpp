/*
 * Checks how answers become a score, a verdict, popup sounds and stars. The scoring functions take
 * a list of "OK" and "NG" directly, while the result screen has its marks from Quiz_Result_Cache,
 * which must be filled before SetQuizResult(). The popups keep counts of their own, which
 * showAnswer() and answers tapped on a page can raise.
 */
#include "core/caches.h"
#include "core/stored_values.h"
#include "course/results/quiz_result_control.h"
#include "course/results/quiz_result_view_control.h"
#include "course/results/quiz_score.h"
#include "quizzes/quiz_test.h"

namespace velmora::test {
namespace {

using QuizResults = QuizTest;

QStringList answers(int right, int wrong, int rightAfterwards = 0)
{
    return QStringList(right, "OK") + QStringList(wrong, "NG") + QStringList(rightAfterwards, "OK");
}

TEST(QuizScore, IsTheExactShareRoundedUp)
{
    // Right, wrong, score, verdict. 1 of 3 is 33.3 and rounds up to 34, but 7 of 25 must stay 28:
    // as a double, 0.28 * 100 is slightly more, and rounding that up would give 29. No answers at
    // all score 0.
    const std::vector<std::tuple<int, int, int, QString>> cases{
        {0, 0, 0, "M044"},   {0, 10, 0, "M044"}, {1, 4, 20, "M045"}, {7, 18, 28, "M045"},  {1, 2, 34, "M045"},
        {11, 9, 55, "M046"}, {2, 1, 67, "M047"}, {9, 1, 90, "M048"}, {10, 0, 100, "M049"},
    };
    for (const auto& [right, wrong, score, verdict] : cases) {
        EXPECT_EQ(quizScore(answers(right, wrong)), score);
        EXPECT_EQ(quizVerdictId(answers(right, wrong), "1"), verdict) << score;
    }
}

TEST(QuizScore, TheSpecialStageGoesByTheFirstMiss)
{
    // Four right, a miss and two right are six right in all, yet give M041: what follows the miss
    // is not counted.
    for (const auto& [rightBefore, verdict] : {std::pair{4, "M041"}, {5, "M042"}, {7, "M042"}, {8, "M043"}})
        EXPECT_EQ(quizVerdictId(answers(rightBefore, 1, 2), "4"), verdict) << rightBefore;
    EXPECT_EQ(quizVerdictId(answers(10, 0), "4"), "M043");
}

TEST_F(QuizResults, PopupsGrowStrongerWithFirstAnswersOnly)
{
    const auto bands = [this](bool right, int count) {
        QString heard;
        for (int i = 0; i < count; ++i) {
            // The second call is not a first answer: it sounds in the band reached but must not
            // raise the count, or round two would already sound as 2.
            quiz_result_control::showAnswer(right, true);
            quiz_result_control::showAnswer(right, false);
            heard += events("sound").last().right(1);
        }
        return heard;
    };
    EXPECT_EQ(bands(true, 7), "1112223");
    EXPECT_EQ(text("QuizSuccessView/Text3"), tr("M024"));
    EXPECT_EQ(bands(false, 5), "11223");
    run("tap QuizFailView/AnswerCard");
    EXPECT_FALSE(shown("QuizFailView"));

    // A new step sets the count back, so the next right answer sounds as 1 rather than 3.
    play({quiz(4)});
    EXPECT_EQ(bands(true, 1), "1");
    CommonUtility::SetQUIZOff("Y");
    quiz_result_control::showAnswer(true, true);
    EXPECT_THAT(events("sound"), testing::IsEmpty());
}

TEST_F(QuizResults, OnlyTheSyllablePageNeverCountsItsFirstAnswer)
{
    const auto counts = [] {
        return std::pair{sceneNode("QuizSuccessView").get<quiz_result_control>().SuccessCount,
                         sceneNode("QuizFailView").get<quiz_result_control>().FailCount};
    };
    play({twoSyllables()});
    // Character1 makes 가 instead of 나, so this first answer is wrong, yet FailCount stays 0.
    answer({"Character1", "Character4", "btnConfirm"});
    answer({"btnTryAgain", "Character2", "Character4", "btnConfirm"});
    EXPECT_EQ(counts(), std::pair(0, 0));

    play({quiz(4)});
    // Box 2 is the default answer: this miss counts, and the right answer after it does not.
    answer({"SelectBox1"});
    answer({"SelectBox2"});
    EXPECT_EQ(counts(), std::pair(0, 1));
}

TEST_F(QuizResults, StarsThatWereNotEarnedFallAndSoundAsTheyLand)
{
    // Twice, because the stars must come back for the next result.
    for (const auto& [right, kept] : {std::pair{3, 0}, {11, 2}}) {
        Server_Data_Collection::Quiz_Result_Cache.clear();
        // Of 20 answers, 3 right are 15 percent and keep no star; 11 are 55 percent and keep two,
        // Star1 and Star2.
        for (const QString& answer : answers(right, 20 - right))
            Server_Data_Collection::Quiz_Result_Cache.insert(int(Server_Data_Collection::Quiz_Result_Cache.size()),
                                                             answer);
        showPanel("QuizResultView");
        sceneNode("QuizResultView").get<quiz_result_view_control>().SetQuizResult();
        run("wait 4");
        EXPECT_GE(events("sound").count("Sound/star"), 5 - kept);
        for (int star = 1; star <= 5; ++star)
            EXPECT_EQ(onScreen(QString("Star%1").arg(star)).posY() == 0, star <= kept) << star;
    }
}

/// How many Dalis the screen shows, covered or not.
int dalisOnScreen()
{
    int count = 0;
    for (engine::Node* node : drive::nodesOnScreen()) {
        if (auto* picture = dynamic_cast<Picture*>(node)) {
            const QString name = picture->picture();
            count +=
                name.startsWith("mascot-") || QRegularExpression("^quiz/(success|fail)\\d$").match(name).hasMatch();
        }
    }
    return count;
}

TEST_F(QuizResults, DaliAppearsOnceWhileTheAnswerPopupShows)
{
    play({sentence()});
    ASSERT_EQ(dalisOnScreen(), 1);
    // 다 before 가나 is wrong. The taps are run here because answer() would wait until the popup is
    // over.
    run("tap Character10 \n wait 0.5 \n tap Character1 \n wait 0.5 \n tap btnConfirm \n wait 0.5");
    ASSERT_TRUE(shown("QuizFailView"));
    EXPECT_EQ(dalisOnScreen(), 1);
    run("tap AnswerCard \n wait 0.5");
    EXPECT_FALSE(shown("QuizFailView"));
    EXPECT_EQ(dalisOnScreen(), 1);
}

} // namespace
} // namespace velmora::test
