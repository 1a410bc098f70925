#include "course/stages/step_top_view.h"

#include "core/app_const.h"
#include "core/text.h"
#include "course/stages/course_lists.h"

namespace velmora {
namespace {

constexpr qreal fullBar = 700;
constexpr qreal cardHeight = 950, descriptionHeight = 400, centredGrowth = 1.2;
constexpr double startDelay = 0.1;

StepProgress counted(int done, int total)
{
    return {double(done) / total, QString("%1 / %2  ").arg(done).arg(total) + tr(done == total ? "046" : "045")};
}

bool isRanking(const Row& step)
{
    return step.text("quiz_slide_div") == "R";
}

int recordedCount(const Row& step)
{
    return step.number("voice_success_count") + step.number("voice_fail_count");
}

} // namespace

StepProgress progressOf(const Row& step)
{
    const bool complete = step.flag("complete_step");
    if (const int practices = step.number("slide_type2_count"); practices > 0)
        return counted(step.number("slide_type2_complete_count"), practices);
    // The record has no count of finished record-yourself pages, but in such a step every recording is one.
    if (const int pages = step.number("voice_type9_count"); pages > 0)
        return counted(complete ? pages : std::min(pages, recordedCount(step) + step.number("voice_skip_count")),
                       pages);
    if (const int quizzes = step.number("quiz_count"); quizzes > 0)
        return counted(isRanking(step) && !complete ? 0 : step.number("quiz_complete_count"), quizzes);
    return {complete ? 1.0 : 0.0, tr(complete ? "046" : "047")};
}

void step_top_view::SetStepView(const QString& stageName, const Row& step, int index, int count,
                                std::function<void()> play)
{
    node("StageTitle").setText(stageName);
    node("StepNo").setText(QString("%1/%2").arg(index + 1).arg(count));
    node("StepTitle").setText(step.text("step_name"));
    node("StepDesc").setText(resolveEscapes(step.text("step_desc")));
    node("Score").setShown(step.flag("complete_step") && isRanking(step) && step.number("step_score") >= 0);
    node("Score").setText(withUnit(step.text("step_score"), "071"));

    const StepProgress progress = progressOf(step);
    node("CompleteStatus").setText(progress.text);
    node("Progressbar").setWidth(std::clamp(progress.share, 0.0, 1.0) * fullBar);
    node("Progressbar").setColor(progress.share >= 1 ? Theme::orange : Theme::blue);

    node("VoiceResult").setShown(step.number("voice_type2_count") != 0 || step.number("voice_type9_count") != 0);
    node("CompleteImage").setText(QString::number(recordedCount(step)));
    node("SkipImage").setText(step.text("voice_skip_count"));
    setStartButton(step, std::move(play));
}

void step_top_view::setStartButton(const Row& step, std::function<void()> play)
{
    static const QHash<QString, QString> quizTexts{{"Q", "069"}, {"P", "068"}, {"R", "070"}};
    const bool quiz = step.number("quiz_count") > 0;
    const bool enabled = quiz ? step.flag("quiz_enable") : step.number("slide_count") > 0;

    Node& button = node("btnStart");
    if (enabled)
        button.setText(tr(quiz ? quizTexts.value(step.text("quiz_slide_div"), "048") : "048"));
    else
        button.setText(tr(quiz ? "M012" : "M011"));
    button.setColor(enabled ? Theme::blue : Theme::grey);
    button.setInteractable(enabled);
    button.onRelease([this, play = std::move(play)](Node& pressed) {
        playPress(pressed);
        after(startDelay, play);
    });
}

void step_top_view::setCentred(bool centred)
{
    const qreal growth = centred ? centredGrowth : 1;
    node("StepBackImage").setHeight((cardHeight + AppConst::newPlusPosition) * growth);
    auto& description = node("StepDesc").get<Label>();
    description.setHeight((descriptionHeight + AppConst::newPlusPosition) * growth);
    Node& mascot = node("Mascot");
    mascot.setShown(centred && description.preferredHeight() + mascot.height() <= description.height());
}

} // namespace velmora
