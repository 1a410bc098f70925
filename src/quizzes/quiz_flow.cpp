// A quiz page from an answer to the next page: judging, the reports, the stage check and the result views.
#include "quizzes/quiz_page.h"

#include "core/caches.h"
#include "core/stored_entry.h"
#include "course/player/slide_load_control.h"
#include "course/results/quiz_result_control.h"
#include "course/results/quiz_result_view_control.h"

namespace velmora {

using ClientOperationHistory::completedQuizzes;

Task QuizPage::SelectBox_Act(ReadAttempt read)
{
    co_await seconds(pressDelay);
    const Attempt attempt = read();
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
    if (attempt.right)
        SetQuizCompleteSuccess();
    else
        SetQuizCompleteFail(attempt.user_answer);
}

void QuizPage::judgeWithPopup(const Attempt& attempt)
{
    quiz_result_control::showAnswer(attempt.right, IsFirstAnswer && countsFirstAnswer());
    if (attempt.right)
        SetQuizCompleteSuccess();
    else if (IsCompleteSlide == "0")
        marker().IsFirstFail = true;
}

// An answer counts once the server has it, so that the score on screen is the one that the server keeps.
void QuizPage::countForRanking(bool right)
{
    if (!isFirstTimeRanking() || std::exchange(m_counted, true))
        return;
    Server_Data_Collection::Quiz_Result_Cache.append(right ? "OK" : "NG");
    if (!right)
        marker().IsFirstFail = true;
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
    countForRanking(right);
    IsCompleteSlide = right ? "1" : "2";
    m_successRecorded = right;
    if (right) {
        CommonUtility::SetQuizSlideClearServerTimeClear(stage_seq, step_seq);
        ClientOperationHistory::OperationAdd(completedQuizzes, quiz_detail_seq);
    }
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
    const Body body = Body().user().text("stage_seq", stage_seq).text("level_seq", level_seq);
    post("/stage/complete/check", body, [this](const Answer& answer) { CompleteStageCheckCallBack(answer); });
}

void QuizPage::CompleteStageCheckCallBack(const Answer& answer)
{
    if (!answer.data().has("stage_complete"))
        return;
    const bool stageComplete = answer.data().text("stage_complete") == "1";
    if (stageComplete) {
        CommonUtility::SetStageClearServerTimeClear(level_seq);
        CommonUtility::UpdateCompleteStageCount();
    }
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
        if (answer.ok())
            onOk(answer);
    });
}

void QuizPage::goOnWithoutReport(bool right)
{
    countForRanking(right);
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
    handOver([this] { host()->Next_Slide_Move(); });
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
        m_locked = m_counted = false;
        action();
    });
}

} // namespace velmora
