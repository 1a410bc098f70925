/*
 * Plays through the course as a learner would and checks what the server records: steps and stages
 * completed, coins, scores, saved words and the daily quiz. The tests send reports through
 * Learner, then fetch the lists again to see their effect, because rows fetched earlier are copies
 * that do not change. Each test has a server of its own, and some register a second device to show
 * that records are kept per user.
 */
#include "harness.h"

namespace devserver::test {
namespace {

std::string stageComplete(Learner& learner, Id stage)
{
    return learner.data("/stage/complete/check", {{"stage_seq", stage}}).at("stage_complete");
}

TEST(Progress, FirstStageIsPlayedPaidAndKeptAcrossARestart)
{
    Server server;
    Learner learner(server);
    // Worked out before anything is played: a learner with 3 coins and a present_amount of 5 must
    // end with 8, both after the restart and after a second round.
    const int coinsAfter = learner.coins() + learner.stage(sample::firstStage).at("present_amount").get<int>();
    EXPECT_EQ(learner.stage(sample::secondStage)["stage_enable"], "0");
    EXPECT_EQ(learner.post("/step/get/list", {{"stage_seq", sample::secondStage}})["status"], 403);
    EXPECT_EQ(learner.steps(sample::firstStage).back()["quiz_enable"], "0");

    // The loop runs over the list as it was before play, so the current step is fetched again
    // inside it: its quiz_enable must have turned to "1" by its turn. The stage must still be
    // incomplete before every step, the last one included.
    for (const Json& step : learner.steps(sample::firstStage)) {
        EXPECT_EQ(stageComplete(learner, sample::firstStage), "0");
        EXPECT_EQ(rowWhere(learner.steps(sample::firstStage), "step_seq", step["step_seq"])["quiz_enable"], "1");
        learner.playStep(sample::firstStage, step);
    }
    EXPECT_EQ(stageComplete(learner, sample::firstStage), "1");

    // The learner keeps its number and token across the restart, so the requests below also need
    // the server to have kept the registration.
    server.restart();
    EXPECT_EQ(learner.stage(sample::secondStage)["stage_enable"], "1");
    EXPECT_EQ(learner.data("/v2/studylevel/get/list")[0]["stage_complete_count"], 1);
    EXPECT_EQ(learner.data("/stage/user/list").size(), 1);
    EXPECT_EQ(learner.coins(), coinsAfter);

    learner.playStage(sample::firstStage);
    EXPECT_EQ(learner.coins(), coinsAfter) << "the bonus is paid once";
    EXPECT_EQ(Learner(server, "device-2").stage(sample::firstStage)["step_complete_count"], 0);
}

TEST(Progress, WholeCourseCanBeFinishedAndEarnsTheCrown)
{
    Server server({"--set", "subscription_yn=Y"});
    Learner learner(server);
    for (const Json& level : learner.data("/v2/studylevel/get/list")) {
        for (const Json& stage : learner.data("/stage/get/list", pick(level, {"level_seq"})))
            learner.playStage(stage["stage_seq"]);
    }
    // The totals come from the server, so the test holds no counts of its own that would have to
    // follow the sample data.
    const Json totals = learner.data("/app/get/info")[0];
    EXPECT_EQ(learner.status()["CompleteStageCount"], totals["total_stage_count"]);
    EXPECT_EQ(learner.status()["CompleteSpeakCount"], totals["speak_total_count"]);
    EXPECT_FALSE(rowWhere(learner.data("/rangking/get/vip"), "user_seq", learner.id).is_null());
}

TEST(Progress, SkippedRecordingsCompleteAStepAndAPassIsNeverTakenBack)
{
    Server server;
    Learner learner(server);
    const Json slideId = {{"slide_detail_seq", sample::spokenSlide}};
    const Json spoken = learner.data("/slide/get/info", slideId)[0];
    // Fetches the step anew at each call, so that the counts checked below include the latest
    // reports.
    const auto step = [&] { return rowWhere(learner.steps(spoken["stage_seq"]), "step_seq", spoken["step_seq"]); };
    // The step holds recordings that are not yet reported, so completing it outright is refused.
    // result() is needed here, as data() would throw on this answer.
    EXPECT_EQ(learner.result("/step/complete/info", pick(spoken, {"step_seq", "stage_seq"})), "-1");

    std::string completions;
    for (const Json& slide : learner.slides(step())) {
        if (slide["slide_template"] == 2 || slide["slide_template"] == 9)
            completions += learner.report("/slide2/complete/skip", slide);
    }
    // Only the report that finishes the step answers "1": three recordings must give "001".
    EXPECT_EQ(completions, std::string(completions.size() - 1, '0') + '1');
    EXPECT_EQ(learner.data("/slide/get/info", slideId)[0]["IsVoiceSuccessSlide"], 3);

    // The step was already complete, so this pass does not complete it again and the answer is
    // "0". The skip that follows must leave the pass in place: of three recordings, one then
    // counts as passed and two as skipped.
    EXPECT_EQ(learner.report("/slide2/complete/success", spoken), "0");
    learner.report("/slide2/complete/skip", spoken);
    EXPECT_EQ(step()["voice_success_count"], 1);
    EXPECT_EQ(step()["voice_skip_count"], completions.size() - 1);
    EXPECT_EQ(learner.status()["CompleteSpeakCount"], 1);
}

TEST(Progress, RankingStepCountsWrongAnswersAndKeepsItsFirstScore)
{
    Server server;
    Learner learner(server);
    constexpr Id checkStage = 4;
    const auto step = [&] { return rowWhere(learner.steps(checkStage), "quiz_slide_div", "R"); };
    const Json quizzes = learner.slides(step());
    ASSERT_EQ(quizzes.size(), 10);

    // A wrong answer marks the quiz "2" but still counts as answered, so the nine right ones that
    // follow are enough to complete the step at index 9.
    learner.report("/quiz/complete/fail", quizzes[0], "4");
    EXPECT_EQ(learner.slides(step())[0]["IsCompleteSlide"], "2");
    for (std::size_t index = 1; index < quizzes.size(); ++index)
        EXPECT_EQ(learner.report("/quiz/complete/success", quizzes[index]), index == 9 ? "1" : "0");

    const Json missed = learner.slides(step())[0];
    // Once the step is complete the missed quiz reads "1" instead of "2", and slide_update_date
    // carries the wrong answer that was sent.
    EXPECT_EQ(pick(missed, {"IsCompleteSlide", "IsVoiceSuccessSlide", "slide_update_date"}),
              Json({{"IsCompleteSlide", "1"}, {"IsVoiceSuccessSlide", 0}, {"slide_update_date", "4"}}));
    EXPECT_EQ(learner.report("/quiz/complete/success", missed), "0");
    // Nine right out of ten give 90. The later right answer to the missed quiz must not raise it
    // to 100.
    EXPECT_EQ(step()["step_score"], 90);
}

TEST(Progress, MyWordsAreKeptOncePerLevelAndUser)
{
    Server server;
    Learner learner(server);
    const Json word = {{"slide_detail_seq", sample::spokenSlide}, {"user_myword_seq", "0"}};
    const auto listed = [](Learner& who, Id level) { return who.data("/myword/get/list", {{"level_seq", level}}); };
    learner.data("/myword/update/info", word);
    learner.data("/myword/update/info", word);
    // The second device deletes the same slide from its own words, which must leave the first
    // learner's entry alone.
    Learner(server, "device-2").data("/myword/delete/info", word);

    const Json slide = learner.data("/slide/get/info", word)[0];
    const Id level = slide["level_seq"];
    EXPECT_GT(slide["user_myword_seq"], 0);
    ASSERT_EQ(listed(learner, level).size(), 1);
    EXPECT_EQ(listed(learner, level)[0]["slide_hangul1"], slide["slide_text1"]);
    EXPECT_TRUE(listed(learner, level + 1).empty());

    learner.data("/myword/delete/info", word);
    EXPECT_TRUE(listed(learner, level).empty());
}

TEST(Progress, DailyQuizHasTenFreshQuizzesOfEveryKind)
{
    Server server({"--set", "start_stages=3"});
    Learner learner(server);
    const Json quizzes = learner.data("/today/get/quiz");
    EXPECT_EQ(quizzes.size(), 10);
    EXPECT_TRUE(rowWhere(quizzes, "IsCompleteSlide", "1").is_null());
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_FALSE(rowWhere(quizzes, "slide_template", kind).is_null()) << kind;
    // A day passes with no quiz answered, and the same list must come back: a new date alone does
    // not change the choice.
    server.now = "20900105120000";
    EXPECT_EQ(learner.data("/today/get/quiz"), quizzes);
}

} // namespace
} // namespace devserver::test
