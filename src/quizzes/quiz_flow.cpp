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
        m_locked = !m_pace.resendsRankingAnswer;
        judgeForRanking(attempt);
    } else {
        judgeWithPopup(attempt);
        if (m_pace.retryDelay > 0)
            co_await seconds(m_pace.retryDelay);
        m_locked = IsFirstAnswer = false;
    }
    onJudged(attempt);
}

void QuizPage::judgeForRanking(const Attempt& attempt)
{
    Server_Data_Collection::Quiz_Result_Cache.append(attempt.right ? "OK" : "NG");
    if (!attempt.right)
        marker().IsFirstFail = true;
    if (!report(attempt))
        goOnWithoutReport();
}

void QuizPage::judgeWithPopup(const Attempt& attempt)
{
    quiz_result_control::showAnswer(attempt.right, IsFirstAnswer);
    if (!attempt.right)
        marker().IsFirstFail |= IsCompleteSlide == "0";
    else if (!report(attempt))
        goOnWithoutReport();
}

bool QuizPage::report(const Attempt& attempt)
{
    const bool serverKnows = attempt.right ? m_successRecorded : IsCompleteSlide == "1";
    if (!stepPlayer() || serverKnows || ClientOperationHistory::IsOperation(completedQuizzes, quiz_detail_seq))
        return false;

    Body body;
    body.text("user_quiz_seq", "0").user().text("quiz_detail_seq", quiz_detail_seq);
    body.text("step_seq", step_seq).text("stage_seq", stage_seq);
    if (!attempt.right)
        body.text("user_answer", attempt.user_answer);
    post(attempt.right ? "/quiz/complete/success" : "/quiz/complete/fail", body,
         [this, right = attempt.right](const Answer& answer) { CompleteQuizCallBack(right, answer); });
    return true;
}

void QuizPage::CompleteQuizCallBack(bool right, const Answer& answer)
{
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
    post("/stage/complete/check", body, [this](const Answer& answer) {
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
    });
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

void QuizPage::goOnWithoutReport()
{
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
        m_locked = false;
        action();
    });
}

} // namespace velmora
