#pragma once

#include "core/sound.h"
#include "widgets/controller.h"

namespace velmora {

/// The pop-up after an answer, on "QuizSuccessView" and "QuizFailView". Its words, pictures and sound grow stronger
/// as the learner collects right or wrong first answers.
class quiz_result_control : public Controller {
public:
    /// Shows the scene's pop-up for a right or a wrong answer; it leaves after two seconds or at a tap.
    static void showAnswer(bool right, bool firstAnswer);
    /// Zeroes the counters of both pop-ups, as a new strip of pages begins.
    static void resetCounts();

    /// Counts a first answer and fills the pop-up by the count.
    void SetResultMessage(bool pSuccess, bool pISFirstAnswer);
    /// Writes into "VoiceCheckResult", if the pop-up has it.
    void SetFailResut(const QString& text);

    double DisplayTime = 0;
    bool IsDisplay = false;
    int SuccessCount = 0;
    int FailCount = 0;

private:
    void onCreate() override;
    void onUpdate(double frameTime) override;
    void dismiss();
    /// Dali appears once in a view: a page's own Dali steps aside while the pop-up shows him, and comes back after.
    void hideOtherMascots();
    void bringBackMascots();

    AudioSource m_audio;
    std::vector<NodeRef> m_hiddenMascots;
};

} // namespace velmora
