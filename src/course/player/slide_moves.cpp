// The step player on its way through the strip: the mid-step cheer-up, missed quizzes and the stage's end.
#include "course/player/slide_load_control.h"

#include "core/app_const.h"
#include "core/sound.h"
#include "course/cheer/cheer_up.h"
#include "course/cheer/stage_complete_control.h"
#include "course/player/page_strip.h"

namespace velmora {
namespace {

constexpr int longStepPages = 10;
constexpr int cheerUpPlace = 4; // on leaving the fifth page
constexpr double beat = 0.2;
constexpr double answerPopupWait = 1;

} // namespace

bool slide_load_control::Next_Slide_Move()
{
    if (strip().isAtEnd())
        return false;
    if (isMidStepCheerUpDue()) {
        openMidStepCheerUp();
        return false;
    }
    if (m_cheer == MidStepCheer::Pending) {
        if (IsCheerupPopup)
            return false; // until its time is up
        endMidStepCheerUp();
    }
    IsSlideActiveMode = true;
    MainSound::MainSound_Pause();
    if (Node* leaving = strip().centredPage())
        requeueIfMissed(*leaving);
    strip().forward();
    if (strip().isAtEnd()) {
        IsSwipeEnable = false;
        if (std::exchange(IsNewCompleteStagePopup, false))
            SetStageClearView_Start();
    }
    return true;
}

bool slide_load_control::Prev_Slide_Move()
{
    return strip().back();
}

bool slide_load_control::isMidStepCheerUpDue() const
{
    return m_cheer == MidStepCheer::Ahead && strip().current() >= cheerUpPlace &&
           SlideMasterDic_Count >= longStepPages && !IsRankingQuiz;
}

void slide_load_control::openMidStepCheerUp()
{
    m_cheer = MidStepCheer::Pending;
    IsSwipeEnable = false;
    IsCheerupPopup = true;
    sceneNode("WindowInterCheerup").get<study_cheerup_control2>().Cheerup_Open();
}

void slide_load_control::endMidStepCheerUp()
{
    m_cheer = MidStepCheer::Over;
    IsSwipeEnable = IsSwipeEnableOriginal;
}

// A missed quiz comes back once as it was left, then once more to be answered afresh. The last one only comes back
// as it was left.
void slide_load_control::requeueIfMissed(Node& page)
{
    const auto& info = page.get<slide_info>();
    if (info.IsFirstFail) {
        strip().requeue(page);
        if (auto* quiz = page.tryGet<RestudyPage>())
            quiz->showMissedAnswer();
    } else if (info.IsReStudyQuiz && !info.IsLastQuizSlide) {
        strip().requeue(page);
        PageStrip::resetLater(page);
    }
}

void slide_load_control::StageComlpleteStatusAppear(bool IsFirstClear)
{
    start(cheerStageEnd(IsFirstClear));
}

Task slide_load_control::cheerStageEnd(bool firstClear)
{
    auto& cheerUp = sceneNode("WindowMyStageStatus").get<study_cheerup_control>();
    node("StepCompleteView").setShown(false);
    co_await seconds(beat);
    cheerUp.CheerupSetup(firstClear, AppConst::STAGE_COMPLETE_COUNT.toInt());
    co_await seconds(beat);
    cheerUp.CheerupAppear(true);
    node("StepCompleteView").setShown(true);
    Next_Slide_Move();
}

void slide_load_control::SetClosePatternFromQuizResult(bool stageClearDue)
{
    IsNewCompleteStagePopup = stageClearDue;
    Next_Slide_Move();
}

void slide_load_control::SetStageClearView_Start()
{
    after(isPanelOpen("QuizSuccessView") ? answerPopupWait : beat, openStageClearView);
}

} // namespace velmora
