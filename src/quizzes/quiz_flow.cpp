// A quiz page from an answer to the next page: judging, the reports, the stage check and the result views.
//
// What the learner is told follows what the server has: "That's right!" shows once the server has taken the answer,
// a request that fails is told, and what it was for is sent again by the next answer or the next button.
#include "quizzes/quiz_page.h"

#include "core/caches.h"
#include "core/self_check_control.h"
#include "core/stored_entry.h"
#include "course/player/slide_load_control.h"
#include "course/results/quiz_result_control.h"
#include "course/results/quiz_result_view_control.h"
#include "widgets/popups.h"

namespace velmora {
namespace {

constexpr QColor answeredBar(174, 232, 248);

} // namespace

using ClientOperationHistory::completedQuizzes;

Task QuizPage::SelectBox_Act(ReadAttempt read)
{
    co_await seconds(pressDelay);
    // A ranking answer that did not get through is the one that is sent again, whatever the picks say now.
    const Attempt attempt = m_unsent && isFirstTimeRanking() ? *m_unsent : read();
    if (isFirstTimeRanking()) {
        judgeForRanking(attempt);
    } else {
        judgeWithPopup(attempt);
        if (retryDelay() > 0)
            co_await seconds(retryDelay());
        IsFirstAnswer = false;
    }
    m_locked = false;
    onJudged(attempt);
}

void QuizPage::judgeForRanking(const Attempt& attempt)
{
    if (m_kept)
        return;
    m_unsent = attempt;
    if (attempt.right)
        SetQuizCompleteSuccess();
    else
        SetQuizCompleteFail(attempt.user_answer);
}

void QuizPage::judgeWithPopup(const Attempt& attempt)
{
    const bool firstAnswer = IsFirstAnswer && countsFirstAnswer();
    if (!attempt.right) {
        quiz_result_control::showAnswer(false, firstAnswer);
        if (IsCompleteSlide == "0")
            marker().IsFirstFail = true;
        return;
    }
    m_successPopup = firstAnswer;
    const bool requestDue = (!m_successRecorded && mayReport()) || m_stageCheckOwed;
    if (!requestDue)
        showConfirmedSuccess();
    SetQuizCompleteSuccess();
}

void QuizPage::showConfirmedSuccess()
{
    if (const std::optional<bool> firstAnswer = std::exchange(m_successPopup, std::nullopt))
        quiz_result_control::showAnswer(true, *firstAnswer);
}

void QuizPage::keep(bool right, bool givenNow)
{
    if (!isFirstTimeRanking() || m_kept)
        return;
    m_kept = right;
    m_unsent.reset();
    Server_Data_Collection::Quiz_Result_Cache[this_slide_count] = right ? "OK" : "NG";
    if (!right && givenNow)
        marker().IsFirstFail = true;
    showAsAnswered();
}

void QuizPage::showAsAnswered()
{
    node("CompleteImage").setShown(true);
    node("CompleteImage").setPicture(*m_kept ? "Character/voice_success" : "Character/voice_fail");
    node("BottomBackImage").setColor(answeredBar);
    disarmConfirm();
    node("btnNext").setShown(true);
}

void QuizPage::SetQuizCompleteSuccess()
{
    if (m_successRecorded || !mayReport())
        goOnWithoutReport(true);
    else
        post("/quiz/complete/success", reportBody(),
             [this](const Answer& answer) { CompleteQuizCallBack(true, answer); });
}

void QuizPage::SetQuizCompleteFail(const QString& user_answer)
{
    if (IsCompleteSlide == "1" || !mayReport())
        goOnWithoutReport(false);
    else
        post("/quiz/complete/fail", reportBody().text("user_answer", user_answer),
             [this](const Answer& answer) { CompleteQuizCallBack(false, answer); });
}

bool QuizPage::mayReport() const
{
    return stepPlayer() && !ClientOperationHistory::IsOperation(completedQuizzes, quiz_detail_seq);
}

Body QuizPage::reportBody() const
{
    Body body;
    body.text("user_quiz_seq", "0").user().text("quiz_detail_seq", quiz_detail_seq);
    return body.text("step_seq", step_seq).text("stage_seq", stage_seq);
}

void QuizPage::CompleteQuizCallBack(bool right, const Answer& answer)
{
    keep(right, true);
    IsCompleteSlide = right ? "1" : "2";
    m_successRecorded = right;
    // Either way the step's list now differs from the server's, and a new visit must not take another answer.
    CommonUtility::SetQuizSlideClearServerTimeClear(stage_seq, step_seq);
    if (right)
        ClientOperationHistory::OperationAdd(completedQuizzes, quiz_detail_seq);
    showConfirmedSuccess();
    if (!answer.data().has("step_complete"))
        return;

    const bool stepComplete = answer.data().text("step_complete") == "1";
    if (stepComplete)
        CommonUtility::SetStepClearServerTimeClear(level_seq, stage_seq, step_seq);
    if (stepComplete && stepPlayer()->IsLastStep)
        Complete_Stage_Check();
    else
        Next_Slide_Move();
}

void QuizPage::Complete_Stage_Check()
{
    m_stageCheckOwed = true; // until the server has answered
    const Body body = Body().user().text("stage_seq", stage_seq).text("level_seq", level_seq);
    post("/stage/complete/check", body, [this](const Answer& answer) { CompleteStageCheckCallBack(answer); });
}

// An answer that does not say whether the stage is complete is taken as a no: the page goes on, and the stage list,
// which is loaded again, shows what the server has.
void QuizPage::CompleteStageCheckCallBack(const Answer& answer)
{
    m_stageCheckOwed = false;
    showConfirmedSuccess();
    const bool stageComplete = answer.data().text("stage_complete") == "1";
    CommonUtility::SetStageClearServerTimeClear(level_seq);
    if (!stageComplete)
        return showStageOutcome(false);
    // What follows shows the server's figures: a user loaded after an answer in doubt counts the stage already.
    ++m_awaited;
    reloadUser(
        *this,
        [this] {
            --m_awaited;
            showStageOutcome(true);
        },
        [this] {
            --m_awaited;
            CommonUtility::UpdateCompleteStageCount();
            showStageOutcome(true);
        });
}

void QuizPage::showStageOutcome(bool stageComplete)
{
    if (isFirstTimeRanking())
        QuizResultAppear(stageComplete);
    else if (stageComplete)
        stepPlayer()->StageComlpleteStatusAppear(true);
    else
        Next_Slide_Move();
}

void QuizPage::post(const QString& path, const Body& body, OnAnswer onOk)
{
    ++m_awaited;
    request(*this, path, body, [this, onOk = std::move(onOk)](const Answer& answer) {
        --m_awaited;
        if (succeededOrTold(answer)) {
            onOk(answer);
            return;
        }
        m_successPopup.reset();
    });
}

void QuizPage::goOnWithoutReport(bool right)
{
    keep(right, true);
    m_unsent.reset();
    if (m_stageCheckOwed) {
        Complete_Stage_Check();
        return;
    }
    slide_load_control* player = stepPlayer();
    const bool lastQuiz = marker().IsLastQuizSlide;
    if (lastQuiz && isFirstTimeRanking())
        QuizResultAppear(false);
    else if (lastQuiz && player && player->IsLastStep)
        player->StageComlpleteStatusAppear(false);
    else
        Next_Slide_Move();
}

void QuizPage::Next_Slide_Move()
{
    handOver([this] { askForNextPage(); });
}

void QuizPage::QuizResultAppear(bool IsNewCompelteStage)
{
    handOver([IsNewCompelteStage] {
        stepPlayer()->SetQuizStepCompelete();
        showPanel("QuizResultView");
        auto& view = sceneNode("QuizResultView").get<quiz_result_view_control>();
        view.IsNewCompleteStagePopup = IsNewCompelteStage;
        view.SetQuizResult();
    });
}

void QuizPage::handOver(std::function<void()> action)
{
    ++m_awaited;
    after(pressDelay, [this, action = std::move(action)] {
        --m_awaited;
        m_locked = false;
        action();
    });
}

} // namespace velmora
