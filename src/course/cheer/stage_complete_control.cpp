#include "course/cheer/stage_complete_control.h"

#include "core/app_const.h"
#include "core/self_check_control.h"
#include "core/stored_values.h"
#include "course/player/slide_load_control.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"
#include "course/stages/stage_load_control.h"

namespace velmora {

void openStageClearView()
{
    const StageRecord stage = stepCards().StageJson;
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
    constexpr int specialFontSize = 60, usualFontSize = 100;
    constexpr qreal specialY = 875, usualY = 750, secondLineY = 770;
    const bool special = isSpecialStage(stage.text("stage_seq"));

    node("RecieveDesc").setText(tr("052") + " : " + withUnit(stage.text("present_amount"), "012"));
    auto& headline = node("Text1").get<Label>();
    headline.setText(tr(special ? "M013" : "M015"));
    headline.setFontSize(special ? specialFontSize : usualFontSize);
    headline.setPosY(special ? specialY + AppConst::newPlusPosition : usualY);
    node("Text2").setText(special ? tr("M014") : QString());
    node("Text2").setPosY(secondLineY + AppConst::newPlusPosition);
    start(celebrate("Sound/stage_bonus"));
}

Task stage_complete_control::celebrate(QString sound)
{
    constexpr double leadTime = 0.2, buttonDelay = 4;
    co_await seconds(leadTime);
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
    stageList().markStale();
    stepCards().backToStageList();
    MainSound::MainSound_Play();
}

} // namespace velmora
