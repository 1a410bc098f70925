/*
 * Runs the two cheering views, which both end by moving the step player on. The first waits for
 * its close button and, after a completed stage, goes to the stage-clear view instead. The second
 * runs on a timer from start to end.
 */
#include "course/cheer/cheer_up.h"

#include "course/cheer/myprofile_setup.h"
#include "course/cheer/stage_complete_control.h"
#include "course/player/slide_load_control.h"

namespace velmora {

void study_cheerup_control::CheerupSetup(bool pStageComplete, int iCompleteStage)
{
    // Kept until the next setup; CherrupClose chooses its way by it.
    IsStageComplete = pStageComplete;
    auto& profile = node().get<myprofile_setup>();
    profile.myprofile_stage_setup(iCompleteStage);
    profile.myprofile_setup_control();
}

void study_cheerup_control::CheerupAppear(bool IsVoicePlay)
{
    showPanel(node());
    node().setPos(1, 1);
    if (IsVoicePlay)
        m_voice.playQuizSound("Sound/cheerup");
}

void study_cheerup_control::CherrupClose()
{
    m_voice->stop();
    slide_load_control* player = stepPlayer();
    if (player && IsStageComplete) {
        // A second press during the delay restarts the wait, so the stage-clear view opens once.
        m_leaving.stop();
        m_leaving = after(pressDelay, [this] {
            openStageClearView();
            hidePanel(node());
        });
        return;
    }
    hidePanel(node());
    // Without an open step, as with the greeting on the main screen, closing just hides the view.
    if (player)
        player->Next_Slide_Move();
}

Task study_cheerup_control2::run()
{
    constexpr double leadTime = 1.5, displayTime = 7.5;
    co_await seconds(leadTime);
    hidePanel("QuizSuccessView");
    showPanel(node());
    m_voice.playQuizSound("Sound/cheerup_step");
    co_await seconds(displayTime);
    // The hold on the player is lifted before Cheerup_Close asks it for the next page.
    stepPlayer()->IsCheerupPopup = false;
    Cheerup_Close();
}

void study_cheerup_control2::Cheerup_Close()
{
    hidePanel(node());
    stepPlayer()->Next_Slide_Move();
}

} // namespace velmora
