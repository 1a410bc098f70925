#pragma once

#include "course/player/page.h"
#include "course/records.h"

namespace velmora {

class PageStrip;

/// The step that a card hands to the player.
struct StepChoice {
    QString level_seq, stage_seq;
    StepRecord step;
    int step_data_index = 0; ///< of its card
    bool isLast = false;
};

/// The step player on "SlideTopView": it loads a step, plays its pages and leads back to the cards.
class slide_load_control : public Controller, public PageHost, public SceneBackRule, public ClosesItself {
public:
    void GetStartSlideData_List(const StepChoice& choice);

    bool Next_Slide_Move() override;
    bool Prev_Slide_Move() override;

    void onClick_btnClose(Node& button) override { onClick_btnBack(button, false); }
    /// The back key over an open step closes it as the close button does.
    void closeItself() override;
    /// Closes as the press effect ends. Only with `toNextStep` does it leave the step-complete page.
    void onClick_btnBack(Node& button, bool toNextStep);
    /// Closes and moves the cards on.
    void OnClick_NextStep();
    /// Takes the player away at once, and shows nothing in its place.
    void dismiss();

    /// Reports the step as complete, unless the server has accepted that before. `done` hears whether the server
    /// holds it now; the player tells nobody of a failure itself.
    void Step_Auto_Compalete_Call(std::function<void(bool saved)> done = {});
    /// Notes how a voice practice went ("1" passed, "0" failed, "3" skipped) and redraws the summary page.
    void SlideTYpe2TotalRefresh(const QString& slide_detail_seq, const QString& result);
    /// Tells every quiz page that the step now counts as complete.
    void SetQuizStepCompelete();

    /// The stage's last quiz was answered: shows the stage cheer-up and moves on behind it.
    void StageComlpleteStatusAppear(bool IsFirstClear);
    /// The score view was closed: moves on, and to the stage-clear view when that is due.
    void SetClosePatternFromQuizResult(bool stageClearDue);

    QString RequestLevelSeq, RequestStageSeq, RequestStepSeq;
    bool IsRankingQuiz = false;
    /// A quiz step that was complete before it was opened.
    bool IsQuizStepCompelete = false;
    bool IsLastStep = false;
    /// The step has no quiz and no recording, so reaching its end completes it.
    bool IsAutoClearStep = true;

    /// The player is open and may be closed. Pages clear both flags while they play or record.
    bool IsSlideActiveMode = false;
    bool IsSwipeEnable = true;
    /// The mid-step cheer-up holds the strip; it clears this when its time is up.
    bool IsCheerupPopup = false;

private:
    enum class MidStepCheer { Ahead, Pending, Over };

    void onCreate() override;
    /// Closes a step whose pages are being built; else back to the personal page when the stage came from there, else
    /// to the main screen.
    void onBackWithNothingOpen() override;

    void GetSlideDataServer();
    /// Builds the strip of pages and shows it after a pause.
    void Slide_Action_Start(const Rows& slides);
    Task BackKey_Action(bool toNextStep);
    void backToCards(bool withMusic);
    /// Once in a long step that is not ranked, on leaving its fifth page.
    bool isMidStepCheerUpDue() const;
    /// Opens the mid-step cheer-up, which holds the strip and keeps swiping off until its time is up.
    void openMidStepCheerUp();
    /// Lets the strip go and gives swiping back as the step had it.
    void endMidStepCheerUp();
    void requeueIfMissed(Node& page);
    Task cheerStageEnd(bool firstClear);
    /// Opens the stage-clear view once the answer pop-up has had its time.
    void SetStageClearView_Start();
    PageStrip& strip() const;

    StepChoice m_choice;
    Rows SlideType2_Data_Dictionay_Cache;
    Step m_reveal;
    MidStepCheer m_cheer = MidStepCheer::Ahead;
    int SlideMasterDic_Count = 0; ///< pages as built, before any was queued again
    bool IsSwipeEnableOriginal = true;
    bool IsNewCompleteStagePopup = false;
};

/// The player of "6_study"; null in every other scene.
slide_load_control* stepPlayer();

} // namespace velmora
