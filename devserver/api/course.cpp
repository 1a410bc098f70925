/*
 * Walks the course from levels down to slides and answers with rows that include the caller's
 * progress. An unknown id gives OK with empty data, while a locked stage is refused through
 * progressIn. The letter pads and the daily quiz send course data as it is, without progress or a
 * lock check.
 */
#include "api/handlers.h"

namespace devserver::api {
namespace {

constexpr std::size_t dailyQuizCount = 10;

template <typename Node>
Json rowsOf(const Progress& progress, const std::vector<const Node*>& nodes)
{
    Json rows = Json::array();
    for (const Node* node : nodes)
        rows.push_back(progress.row(*node));
    return ok(rows);
}

// Both pads come here because their ids, though sent under different field names, are looked up as
// slide ids.
Json padOf(const Call& call, const char* idKey)
{
    const Slide* owner = call.world.course.slide(call.number(idKey));
    return owner ? ok(owner->characters) : ok();
}

} // namespace

Json levels(const Call& call)
{
    return rowsOf(Progress(call), call.world.course.levels());
}

Json stages(const Call& call)
{
    const Level* level = call.world.course.level(call.number("level_seq"));
    return level ? rowsOf(Progress(call), level->stages) : ok();
}

Json completedStages(const Call& call)
{
    const Progress progress(call);
    auto complete = call.world.course.stages();
    std::erase_if(complete, [&](const Stage* stage) { return !progress.isComplete(*stage); });
    return rowsOf(progress, complete);
}

Json steps(const Call& call)
{
    const Stage* stage = call.world.course.stage(call.number("stage_seq"));
    return stage ? rowsOf(call.progressIn(*stage), stage->steps) : ok();
}

Json slides(const Call& call)
{
    const Step* step = call.world.course.step(call.number("step_seq"));
    return step ? rowsOf(call.progressIn(*step->stage), step->slides) : ok();
}

Json slide(const Call& call)
{
    const Slide* found = call.world.course.slide(call.number("slide_detail_seq"));
    // Going up from the slide to its stage keeps a slide of a locked stage closed even when it is
    // asked for directly by id.
    return found ? ok(Json::array({call.progressIn(*found->step->stage).row(*found)})) : ok();
}

Json letterPad(const Call& call)
{
    return padOf(call, "slide_detail_seq");
}

Json quizPad(const Call& call)
{
    return padOf(call, "quiz_detail_seq");
}

Json dailyQuiz(const Call& call)
{
    // The first quiz of every kind, then the second of every kind: varied, easy, and the same on every day.
    std::map<int, int> seenOfKind;
    // The map sorts by round, then by kind. Quizzes of kinds 1, 1, 2 get the keys (0,1), (1,1),
    // (0,2) and are read as (0,1), (0,2), (1,1).
    std::map<std::pair<int, int>, const Slide*> byRoundAndKind;
    for (const Slide* each : call.world.course.slides()) {
        if (each->isQuiz())
            byRoundAndKind[{seenOfKind[each->kind()]++, each->kind()}] = each;
    }
    Json rows = Json::array();
    for (const auto& [place, quiz] : byRoundAndKind) {
        if (rows.size() < dailyQuizCount)
            rows.push_back(quiz->record);
    }
    return ok(rows);
}

} // namespace devserver::api
