/*
 * Fills a step's card with its words, score, progress and start button. SetStepView gets the share
 * and text from progressOf, stores the action to play, and lets the kind of step decide when the
 * button is enabled and what it says. A tap runs the stored action after a short delay.
 */
#include "course/stages/step_top_view.h"

#include "core/counts.h"
#include "core/text.h"
#include "course/stages/course_lists.h"
#include "course/step_words.h"

namespace velmora {
namespace {

constexpr qreal fullBar = 700;
constexpr double startDelay = 0.1;

// `total` must be above 0, which the callers check. For 3 of 4 the share is 0.75; the text id
// "046" needs exact equality.
StepProgress counted(int done, int total)
{
    return {double(done) / total, QString("%1 / %2  ").arg(done).arg(total) + tr(done == total ? "046" : "045")};
}

// Failed recordings count too: this is how many were made, not how many succeeded.
int recordedCount(const StepRecord& step)
{
    return sumOf(step.number("voice_success_count"), step.number("voice_fail_count"));
}

} // namespace

// The first count above 0 decides, in the order practices, record-yourself pages, quizzes; a step
// with none of them is simply done or not. Recordings and skips together count as finished pages,
// capped at the page count because a page may be recorded repeatedly: with 5 pages, 3 recordings
// and 1 skip give 4 / 5, and 7 recordings give 5 / 5.
StepProgress progressOf(const StepRecord& step)
{
    const bool complete = step.flag("complete_step");
    if (const int practices = step.number("slide_type2_count"); practices > 0)
        return counted(step.number("slide_type2_complete_count"), practices);
    // The record has no count of finished record-yourself pages, but in such a step every recording is one.
    if (const int pages = step.number("voice_type9_count"); pages > 0)
        return counted(complete ? pages : std::min(pages, sumOf(recordedCount(step), step.number("voice_skip_count"))),
                       pages);
    // A ranking step shows 0 until it is complete, however many quizzes are recorded as done.
    if (const int quizzes = step.number("quiz_count"); quizzes > 0)
        return counted(isRankingStep(step) && !complete ? 0 : step.number("quiz_complete_count"), quizzes);
    return {complete ? 1.0 : 0.0, tr(complete ? "046" : "047")};
}

void step_top_view::SetStepView(const QString& stageName, const StepRecord& step, int index, int count,
                                std::function<void()> play)
{
    node("StageTitle").setText(stageName);
    node("StepNo").setText(QString("%1/%2").arg(index + 1).arg(count));
    node("StepTitle").setText(step.text("step_name"));
    showStepWords(node(), step);
    // A negative score is not shown, even when the ranking step is complete.
    node("Score").setShown(step.flag("complete_step") && isRankingStep(step) && step.number("step_score") >= 0);
    node("Score").setText(withUnit(step.text("step_score"), "071"));

    const StepProgress progress = progressOf(step);
    node("CompleteStatus").setText(progress.text);
    // The clamp keeps the bar inside its track if the record counts more done than there are.
    node("Progressbar").setWidth(std::clamp(progress.share, 0.0, 1.0) * fullBar);
    node("Progressbar").setColor(progress.share >= 1 ? Theme::orange : Theme::blue);

    node("VoiceResult").setShown(step.number("voice_type2_count") != 0 || step.number("voice_type9_count") != 0);
    node("CompleteImage").setText(QString::number(recordedCount(step)));
    node("SkipImage").setText(step.text("voice_skip_count"));

    m_play = std::move(play);
    if (isQuizStep(step))
        SetQuizStartButton_Control(step);
    else
        SetSlideStartButton_Control(step);
}

void step_top_view::SetSlideStartButton_Control(const StepRecord& step)
{
    const bool enabled = step.number("slide_count") > 0;
    setStartButton(enabled, enabled ? "048" : "M011");
}

void step_top_view::SetQuizStartButton_Control(const StepRecord& step)
{
    // A quiz kind that is not listed here falls back to "048", the text of an ordinary start.
    static const QHash<QString, QString> textIds{{"Q", "069"}, {"P", "068"}, {"R", "070"}};
    const bool enabled = step.flag("quiz_enable");
    setStartButton(enabled, enabled ? textIds.value(step.text("quiz_slide_div"), "048") : "M012");
}

void step_top_view::setStartButton(bool enabled, const QString& textId)
{
    Node& button = node("btnStart");
    button.setText(tr(textId));
    button.setColor(enabled ? Theme::blue : Theme::grey);
    button.setInteractable(enabled);
}

void step_top_view::onClick_btnStart(Node& button)
{
    playPress(button);
    // m_play is passed on without being moved from, so the button works again at the next tap.
    after(startDelay, m_play);
}

} // namespace velmora
