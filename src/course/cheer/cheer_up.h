#pragma once

#include "core/sound.h"
#include "widgets/controller.h"

namespace velmora {

/// "WindowMyStageStatus": the learner's profile block, as the main screen's greeting and at the end of a stage.
class study_cheerup_control : public Controller {
public:
    /// With `pStageComplete`, closing the view leads to the stage-clear view.
    void CheerupSetup(bool pStageComplete, int iCompleteStage);
    void CheerupAppear(bool IsVoicePlay);
    /// Its close button: on to the stage-clear view after a clear, else to the next page, if a step is open.
    void CherrupClose();

private:
    void onCreate() override { EXPOSE(CherrupClose); }

    AudioSource m_voice;
    Step m_leaving;
    bool IsStageComplete = false;
};

/// "WindowInterCheerup": a breather in a long step. It holds the step player, and moves it on when its time is up.
class study_cheerup_control2 : public Controller {
public:
    void Cheerup_Open() { start(run()); }

private:
    Task run();
    /// Hides the view and moves the strip on by a page.
    void Cheerup_Close();

    AudioSource m_voice;
};

} // namespace velmora
