/*
 * Plays the daily quiz against prepared server answers, from the fetch through ten pages to a
 * repeat. The tests start the fetch directly on the view's control and follow it by the panels
 * shown, the requests sent and the stored popup time.
 */
#include "core/dates.h"
#include "core/stored_values.h"
#include "main/today_quiz_control.h"
#include "quizzes/quiz_test.h"

namespace velmora::test {
namespace {

class DailyQuiz : public QuizTest {
protected:
    static inline const QString path = "/today/get/quiz";

    void SetUp() override { signIn(); }

    Rows quizzes(size_t count)
    {
        Rows rows(count);
        std::ranges::generate(rows, [this] { return quiz(4); });
        return rows;
    }
    static void fetch()
    {
        // Shown first, so that the scripts can check that the fetch takes it away again, also when
        // it fails.
        showLoading();
        sceneNode("TodayQuizView").get<today_quiz_control>().GetTodayQuizDataServer();
    }
    void playThrough()
    {
        for (int page = 0; page < 10; ++page)
            answer({"SelectBox2"});
    }
};

TEST_F(DailyQuiz, NeedsTenPlayableQuizzesAndIsFetchedOnceAtATime)
{
    Rows rows = quizzes(9);
    // Ten rows, but one is not playable: nine are too few, so the view stays closed and no popup
    // time is stored.
    rows.push_back(quiz(7));
    answerWith(path, rows);
    fetch();
    run("wait 1 \n expect hidden LoadingView \n expect hidden TodayQuizView");
    EXPECT_EQ(CommonUtility::GetTodayQuizPopupTime(), "");

    answerWith(path, quizzes(10));
    fetch();
    fetch();
    run("wait 1 \n expect hidden LoadingView \n expect shown StartView");
    // One request from the failed attempt and one for the two calls just made.
    EXPECT_EQ(http().sent(path).size(), 2);
    EXPECT_EQ(CommonUtility::GetTodayQuizPopupTime(), todayStamp());
    run("tap btnMainBack \n wait 0.5 \n expect hidden TodayQuizView");
}

TEST_F(DailyQuiz, RepeatSkipsTheStartScreenAndAFailedRepeatCloses)
{
    answerWith(path, quizzes(10));
    fetch();
    run("wait 1 \n tap TodayQuizView/btnStart \n wait 0.5");
    playThrough();
    run("tap btnRepeat \n wait 1 \n tap btnAdClose \n wait 0.5 \n expect hidden StartView");
    playThrough();
    // Ten right answers twice over, and none is reported to the server.
    EXPECT_THAT(http().sent(success), testing::IsEmpty());

    // With ads hidden, the repeat goes straight to its fetch, so the script below has no ad to
    // close.
    CommonUtility::SetAdmobHidden("Y");
    http().answer(path, "", 0);
    // Reading the sounds discards those played so far, so main_sound has to come from the closing.
    events("sound");
    run("tap btnRepeat \n wait 1 \n expect hidden TodayQuizView \n expect hidden LoadingView");
    EXPECT_THAT(events("sound"), testing::Contains("Sound/main_sound"));
}

} // namespace
} // namespace velmora::test
