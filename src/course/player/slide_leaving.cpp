// The ways out of the step player, and the back key of its scene.
#include "course/player/slide_load_control.h"

#include "core/sound.h"
#include "course/player/page_strip.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"
#include "course/stages/step_slide_effect.h"
#include "platform/services.h"
#include "widgets/shop_panels.h"

namespace velmora {
namespace {

/// These would be left standing over a screen that they do not belong to, so the back key closes them first.
const QStringList popups{"WindowConfirmPopUp",  "WindowOkCancelPopUp", "WindowBuyStagePopUp",
                         "WindowStageRockHelp", "WindowVoiceHelp",     "WindowCharacterPopUp"};
/// These lead on by their own buttons, and need the player as it is.
const QStringList resultViews{"QuizResultView", "WindowMyStageStatus", "StageCompleteView", "StageCoinResultView"};

} // namespace

void slide_load_control::OnClick_BackKey2()
{
    if (closeShopPanel() || closeFrontPanel(popups))
        return;
    if (std::ranges::any_of(resultViews, [](const QString& view) { return isPanelOpen(view); }))
        return;
    if (IsSlideActiveMode) {
        start(BackKey_Action(false));
        return;
    }
    // An open player that is not active has a page that is playing or recording.
    if (isPanelOpen(node()) || returnToMyCards())
        return;
    if (isPanelOpen("StageDetailView"))
        stepCards().backToStageList();
    else
        loadScene("5_main");
}

void slide_load_control::onClick_btnBack(Node& button, bool toNextStep)
{
    playPress(button);
    start(BackKey_Action(toNextStep));
}

void slide_load_control::OnClick_NextStep()
{
    start(BackKey_Action(true));
    start(resumeAudioIfPaused());
    stepCards().carousel().Next_Move_Step();
}

Task slide_load_control::BackKey_Action(bool toNextStep)
{
    co_await seconds(pressDelay);
    if (!IsSlideActiveMode || m_cheer == MidStepCheer::Pending)
        co_return;
    // After the next-step button the music is the ad's business.
    if (toNextStep || !isPanelOpen(node("StepCompleteView")))
        backToCards(!toNextStep);
}

void slide_load_control::backToCards(bool withMusic)
{
    dismiss();
    if (withMusic)
        MainSound::MainSound_Play();
    // A video may have left the screen on its side.
    if (platform::Device& device = *platform::services().device;
        device.orientation() == platform::Orientation::Landscape)
        device.setOrientation(platform::Orientation::Portrait);
    stepCards().resume();
}

void slide_load_control::dismiss()
{
    m_reveal.stop();
    hideLoading();
    hidePanel(node());
    IsSlideActiveMode = false;
    strip().clear();
}

} // namespace velmora
