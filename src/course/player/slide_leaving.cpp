// The ways out of the step player, and the back key of its scene.
#include "course/player/slide_load_control.h"

#include "core/sound.h"
#include "course/player/page_strip.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"
#include "course/stages/step_slide_effect.h"
#include "platform/services.h"

namespace velmora {

void slide_load_control::closeItself()
{
    // A page that plays or records has cleared the flag, and the step waits for it.
    if (IsSlideActiveMode)
        start(BackKey_Action(false));
}

void slide_load_control::onBackWithNothingOpen()
{
    // The pages of a step are built behind the loading view, with the cards put away.
    if (IsSlideActiveMode)
        return closeItself();
    if (!returnToMyCards())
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
