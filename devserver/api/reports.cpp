/*
 * Takes the app's reports on recordings, quizzes, steps, stages and study points. The slide
 * reports share one path: find the slide, check that the request describes it consistently, then
 * let Progress record the outcome. Ids that lead nowhere end in a refusal, so the code after a
 * lookup can use plain references.
 */
#include "api/handlers.h"

namespace devserver::api {
namespace {

constexpr std::int64_t maxPointsPerReport = 3;

// Turns the null pointer of a failed lookup into a "not found" refusal, so callers need no check
// of their own.
template <typename Node>
const Node& existing(const Node* node)
{
    if (!node)
        throw Refusal::notFound();
    return *node;
}

// The request must name the slide's own step and stage, and isRightKind must hold for the slide,
// so a quiz id sent to a recording path is refused before anything is recorded.
Json report(const Call& call, const char* idKey, bool (Slide::*isRightKind)() const, Outcome outcome,
            const std::string& wrongAnswer = {})
{
    const Slide& reported = existing(call.world.course.slide(call.number(idKey)));
    const Step& step = *reported.step;
    if (!(reported.*isRightKind)() || call.number("step_seq") != step.id || call.number("stage_seq") != step.stage->id)
        throw Refusal::malformed(idKey);
    const bool completedStep = call.progressIn(*step.stage).record(reported, outcome, wrongAnswer);
    return ok({{"step_complete", oneZero(completedStep)}});
}

} // namespace

Json passRecording(const Call& call)
{
    return report(call, "slide_detail_seq", &Slide::isSpoken, Outcome::Passed);
}

Json skipRecording(const Call& call)
{
    return report(call, "slide_detail_seq", &Slide::isSpoken, Outcome::Skipped);
}

Json passQuiz(const Call& call)
{
    return report(call, "quiz_detail_seq", &Slide::isQuiz, Outcome::Passed);
}

Json failQuiz(const Call& call)
{
    return report(call, "quiz_detail_seq", &Slide::isQuiz, Outcome::Failed, call.text("user_answer"));
}

Json finishStep(const Call& call)
{
    const Step& step = existing(call.world.course.step(call.number("step_seq")));
    if (call.number("stage_seq") != step.stage->id)
        throw Refusal::malformed("stage_seq");
    Progress progress = call.progressIn(*step.stage);
    // finish() may return false for a step that is already complete. Asking isComplete() as well
    // lets a repeated report succeed.
    if (!progress.finish(step) && !progress.isComplete(step))
        throw Refusal::code("-1", "the step has quizzes or recordings left");
    return ok({{"step_complete", "1"}});
}

Json checkStage(const Call& call)
{
    const Stage& stage = existing(call.world.course.stage(call.number("stage_seq")));
    return ok({{"stage_complete", oneZero(Progress(call).isComplete(stage))}});
}

Json addStudyPoints(const Call& call)
{
    const std::int64_t points = call.number("study_point");
    if (points > maxPointsPerReport)
        throw Refusal::malformed("study_point");
    // The day's first report inserts the row and later ones add to it: reports of 3 and 2 leave 5.
    // The limit of 3 applies to each report, not to the day's sum.
    call.world.db.change("INSERT INTO study_points VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET points = points + ?3",
                         call.user, dayText(call.now), points);
    return ok();
}

} // namespace devserver::api
