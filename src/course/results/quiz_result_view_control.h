#pragma once

#include "core/sound.h"
#include "widgets/controller.h"

#include <array>

namespace velmora {

/// The score view of a ranking step, on "QuizResultView": a score, a verdict, and five stars of which those not
/// earned fall to the ground.
class quiz_result_view_control : public Controller {
public:
    static constexpr int starCount = 5;

    /// Fills the view from the ranking answers. Its close button works seven seconds later.
    void SetQuizResult();

    /// The stage has just been completed, so the stage-clear view is to follow.
    bool IsNewCompleteStagePopup = false;

private:
    void onCreate() override;
    void onUpdate(double frameTime) override;

    Task Star_Effect(int Score);
    Task QuizResultPopup_Close();
    void setCloseOk(bool ok);
    Node& star(int index) const;

    bool IsStartDisp = false;
    bool IsCloseOk = false;
    double EffectSeconds = 0;
    AudioSource m_audio;
    std::array<AudioSource, starCount> m_starAudio;
};

} // namespace velmora
