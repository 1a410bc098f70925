/*
 * Shows the reward for a finished stage and leads back to the stage list. openStageClearView reads
 * the open stage from the step cards and picks one of two scene nodes, each with its own
 * stage_complete_control. That component fills in its texts and starts celebrate, which shows the
 * panel and later the button that calls OnClick_NewStage.
 */
#include "course/cheer/stage_complete_control.h"

#include "core/app_const.h"
#include "core/self_check_control.h"
#include "core/stored_values.h"
#include "course/player/slide_load_control.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"
#include "course/stages/stage_load_control.h"

namespace velmora {
namespace {

/// The bonus view's headline by the kind of stage. The special stage's is longer, so smaller, and it stands higher,
/// over the second line, moving with that line when a tall screen raises it.
struct Headline {
    int fontSize;
    qreal y;
    bool raisedWithSecondLine;
};
constexpr Headline specialHeadline{.fontSize = 60, .y = 875, .raisedWithSecondLine = true};
constexpr Headline usualHeadline{.fontSize = 100, .y = 750, .raisedWithSecondLine = false};

} // namespace

void openStageClearView()
{
    const StageRecord stage = stepCards().StageJson;
    // An amount of 0 counts as no bonus and gets the plain view.
    if (stage.number("present_amount") > 0)
        sceneNode("StageCoinResultView").get<stage_complete_control>().SetStageBobusView(stage);
    else
        sceneNode("StageCompleteView").get<stage_complete_control>().SetStageClearView(stage);
    CommonUtility::SetStageClearNowYN("Y");
}

void stage_complete_control::SetStageClearView(const StageRecord& stage)
{
    node("StageHotspotName").setText(stage.text("stage_hotspot_name"));
    showCoursePicture(*this, node("StageImage"), stage.text("stage_image_name1"));
    start(celebrate("Sound/stage_clear"));
}

void stage_complete_control::SetStageBobusView(const StageRecord& stage)
{
    const bool special = isSpecialStage(stage.text("stage_seq"));
    const Headline& layout = special ? specialHeadline : usualHeadline;

    node("RecieveDesc").setText(tr("052") + " : " + withUnit(stage.text("present_amount"), "012"));
    auto& headline = node("Text1").get<Label>();
    headline.setText(tr(special ? "M013" : "M015"));
    headline.setFontSize(layout.fontSize);
    // The special headline lands at 875 plus the shift for tall screens, the usual one at 750
    // whatever the screen.
    headline.setPosY(layout.y + (layout.raisedWithSecondLine ? AppConst::newPlusPosition : 0));
    // Emptied for a usual stage, so that the second line of an earlier special stage does not stay
    // on the view.
    node("Text2").setText(special ? tr("M014") : QString());
    start(celebrate("Sound/stage_bonus"));
}

// `sound` is taken by value because it is used after the first wait, when the caller's temporary
// string is gone.
Task stage_complete_control::celebrate(QString sound)
{
    constexpr double leadTime = 0.2, buttonDelay = 4;
    co_await seconds(leadTime);
    // Hidden before the panel shows, so that the button of an earlier celebration is not seen; it
    // returns about 4.2 seconds after the start.
    node("btnNextStage").setShown(false);
    showPanel(node());
    m_audio.playQuizSound(sound);
    reloadUser(*this);
    co_await seconds(buttonDelay);
    node("btnNextStage").setShown(true);
}

void stage_complete_control::OnClick_NewStage()
{
    hidePanel(node());
    stepPlayer()->dismiss();
    // Marked before the list comes back, so that it is fetched anew with the finished stage.
    stageList().markStale();
    stepCards().backToStageList();
    MainSound::MainSound_Play();
}

} // namespace velmora
