/*
 * Loads one user's stored results into memory and works out from them what is complete, what is
 * open and which figures go into the course records. The constructor reads three tables, and the
 * row methods merge what they find into copies of the course's records. Progress moves upwards:
 * record stores a slide's result and calls finish, which may complete the step and then its stage.
 * Each store overload writes to the database and to the matching container, so later questions to
 * the same object need no reload.
 */
#include "world/progress.h"

#include <algorithm>
#include <cmath>

#include "world/wallet.h"

namespace devserver {
namespace {

constexpr int wordOrderQuiz = 6;
// Reported for a step that is not complete, and also stored for a completed step without quizzes,
// so only "complete_step" tells the two apart.
constexpr int noScore = -1;

/// In the form in which the app reports a wrong one.
std::string rightAnswer(const Slide& quiz)
{
    // A word order answer is returned as plain text, while dump gives JSON text: the number 2
    // becomes 2, but a string would keep its quotes.
    return quiz.kind() == wordOrderQuiz ? quiz.record.at("slide_desc2").get<std::string>()
                                        : quiz.record.at("slide_answer").dump();
}

} // namespace

Progress::Progress(const Visit& visit) : m_visit(visit), m_db(visit.world.db)
{
    for (const Json& row : m_db.rows("SELECT * FROM slide_results WHERE user_seq = ?", visit.user))
        m_results[row["slide_seq"]] = {row["outcome"], row["answer"]};
    for (const Json& row : m_db.rows("SELECT * FROM step_clears WHERE user_seq = ?", visit.user))
        m_stepScores[row["step_seq"]] = row["score"];
    for (const Json& row : m_db.rows("SELECT * FROM stage_clears WHERE user_seq = ?", visit.user))
        m_clearedStages.insert(row["stage_seq"].get<Id>());
}

template <typename Filter>
std::int64_t Progress::count(const Step& step, Filter filter, std::initializer_list<Outcome> outcomes) const
{
    // A slide without a result is not counted, whatever the filter says. std::invoke lets the
    // filter be a member function such as &Slide::isQuiz or a lambda.
    return std::ranges::count_if(step.slides, [&](const Slide* slide) {
        const Result* result = resultOf(*slide);
        return result && std::invoke(filter, slide) && std::ranges::count(outcomes, result->outcome) > 0;
    });
}

Json Progress::row(const Level& level) const
{
    const auto complete = std::ranges::count_if(level.stages, [&](const Stage* stage) { return isComplete(*stage); });
    return merged(level.record, {{"stage_complete_count", complete}});
}

Json Progress::row(const Stage& stage) const
{
    const auto complete = std::ranges::count_if(stage.steps, [&](const Step* step) { return isComplete(*step); });
    // A step without slides lets its stage complete without being stored as complete itself. A
    // finished stage of 5 steps, one of them empty, would count 4, so a complete stage reports all
    // 5.
    return merged(stage.record, {
                                    {"step_complete_count", isComplete(stage) ? std::ssize(stage.steps) : complete},
                                    {"stage_enable", oneZero(isOpen(stage))},
                                    {"IsBuyStageItem", Wallet(m_visit).ownsStage(stage)},
                                });
}

Json Progress::row(const Step& step) const
{
    using enum Outcome;
    const auto isVoicePractice = [](const Slide* slide) { return slide->is(Lesson::VoicePractice); };
    // The type 2 count takes in skipped slides but only those of voice practice, whereas the three
    // voice counts also cover the slides where users record themselves.
    return merged(step.record, {
                                   {"quiz_complete_count", count(step, &Slide::isQuiz, {Passed})},
                                   {"slide_type2_complete_count", count(step, isVoicePractice, {Passed, Skipped})},
                                   {"voice_success_count", count(step, &Slide::isSpoken, {Passed})},
                                   {"voice_fail_count", count(step, &Slide::isSpoken, {Failed})},
                                   {"voice_skip_count", count(step, &Slide::isSpoken, {Skipped})},
                                   {"quiz_enable", oneZero(canStartQuiz(step))},
                                   {"complete_step", oneZero(isComplete(step))},
                                   {"step_score", isComplete(step) ? m_stepScores.at(step.id) : noScore},
                               });
}

Json Progress::row(const Slide& slide) const
{
    Json record = slide.record;
    record["user_myword_seq"] = m_db.number("SELECT user_myword_seq FROM my_words WHERE user_seq = ? AND slide_seq = ?",
                                            m_visit.user, slide.id);
    if (const Result* result = resultOf(slide)) {
        // In a completed step a missed quiz counts as done too, so that the review can page past it.
        const bool stepComplete = isComplete(*slide.step);
        // A failed slide shows "2" while its step is open and "1" afterwards; its outcome below
        // stays 0 in both cases.
        record["IsCompleteSlide"] = result->outcome == Outcome::Failed && !stepComplete ? "2" : "1";
        record["IsVoiceSuccessSlide"] = result->outcome;
        if (stepComplete && slide.step->isRanking())
            record["slide_update_date"] = result->answer;
    }
    return record;
}

bool Progress::isOpen(const Stage& stage) const
{
    // Comes before the level check, so a cleared stage stays open even in a closed level.
    if (m_visit.world.catalog.isOn("unlock_all") || isComplete(stage))
        return true;
    if (!stage.level->isOpen())
        return false;
    // The first stage of the course has no predecessor and counts as reached.
    const bool reached = stage.unlock == Unlock::Previous && (!stage.previous || isComplete(*stage.previous));
    const Wallet wallet(m_visit);
    return stage.unlock == Unlock::Open || reached || wallet.isSubscribed() || wallet.ownsStage(stage);
}

bool Progress::record(const Slide& slide, Outcome outcome, const std::string& wrongAnswer)
{
    const Result* earlier = resultOf(slide);
    // A failed or skipped result may be replaced by any later one, a passed one by none. The step
    // is checked below in either case.
    if (!earlier || earlier->outcome != Outcome::Passed)
        store(slide, outcome, wrongAnswer);
    return finish(*slide.step);
}

bool Progress::finish(const Step& step)
{
    // A step with quizzes waits for its quizzes alone, any other for its spoken slides. A failure
    // keeps the step waiting unless it is a ranking step: with passed, passed and failed, only a
    // ranking step completes, scoring 67 if its quiz count is 3. A skipped slide does not hold the
    // step up.
    const auto isWaiting = [&](const Slide* slide) {
        if (!(step.hasQuizzes() ? slide->isQuiz() : slide->isSpoken()))
            return false;
        const Result* result = resultOf(*slide);
        return !result || (result->outcome == Outcome::Failed && !step.isRanking());
    };
    if (isComplete(step) || std::ranges::any_of(step.slides, isWaiting))
        return false;
    // Has to precede the stage check, which finds this step settled only once its score is in
    // m_stepScores.
    store(step);

    const Stage& stage = *step.stage;
    // Storing the stage makes this condition false from then on, so the bonus is paid once.
    if (!isComplete(stage) && std::ranges::all_of(stage.steps, [&](const Step* each) { return isSettled(*each); })) {
        store(stage);
        Wallet(m_visit).give(stage.record.at("present_amount"), gift::stageBonus);
    }
    return true;
}

void Progress::skipStages(std::size_t count)
{
    const auto& stages = m_visit.world.course.stages();
    // A count beyond the end of the course is cut to the number of stages in open levels.
    for (const Stage* stage : std::span(stages).first(std::min(count, stages.size()))) {
        for (const Step* step : stage->steps) {
            for (const Slide* slide : step->slides) {
                if (slide->isQuiz() || slide->isSpoken())
                    store(*slide, Outcome::Passed, {});
            }
            // The slides must be stored first, because the step's score is counted from their
            // results.
            store(*step);
        }
        store(*stage);
    }
}

const Progress::Result* Progress::resultOf(const Slide& slide) const
{
    // The pointer leads into m_results, so storing the same slide again changes the result it
    // points to.
    const auto result = m_results.find(slide.id);
    return result == m_results.end() ? nullptr : &result->second;
}

bool Progress::canStartQuiz(const Step& step) const
{
    const auto& steps = step.stage->steps;
    // Steps are found by address, so the step must be the course's own node and not a copy. For
    // the first step the range is empty and the quiz can start.
    return m_visit.world.catalog.isOn("unlock_all") || isComplete(step) ||
           std::all_of(steps.begin(), std::ranges::find(steps, &step),
                       [&](const Step* earlier) { return isSettled(*earlier); });
}

void Progress::store(const Slide& slide, Outcome outcome, const std::string& wrongAnswer)
{
    // A passed quiz keeps the right answer and ignores the text handed in.
    const std::string answer = slide.isQuiz() && outcome == Outcome::Passed ? rightAnswer(slide) : wrongAnswer;
    m_db.insert("REPLACE INTO slide_results VALUES (?, ?, ?, ?, ?)", m_visit.user, slide.id, slide.isSpoken(), outcome,
                answer);
    m_results[slide.id] = {outcome, answer};
}

void Progress::store(const Step& step)
{
    // The same arithmetic as the app's score view, so that the card shows the figure the learner saw.
    const double right = count(step, &Slide::isQuiz, {Outcome::Passed});
    const double asked = step.record.at("quiz_count");
    // Rounds up: 1 right of 3 gives 34, and 2 of 3 give 67. The division is done in double, as
    // whole numbers would yield 0 for anything below full marks.
    const auto score = step.hasQuizzes() ? static_cast<std::int64_t>(std::ceil(right / asked * 100)) : noScore;
    m_db.insert("INSERT INTO step_clears VALUES (?, ?, ?)", m_visit.user, step.id, score);
    m_stepScores[step.id] = score;
}

// Pays nothing itself; the bonus belongs to finish, which lets skipStages use this without giving
// coins.
void Progress::store(const Stage& stage)
{
    m_db.insert("INSERT INTO stage_clears VALUES (?, ?)", m_visit.user, stage.id);
    m_clearedStages.insert(stage.id);
}

} // namespace devserver
