// What a quiz page shows and which taps it takes. What follows an answer is in quiz_flow.cpp.
#include "quizzes/quiz_page.h"

#include "core/stored_entry.h"
#include "core/voice.h"
#include "course/player/slide_layout_resize.h"
#include "course/player/slide_load_control.h"
#include "widgets/page_dots.h"
#include "widgets/popups.h"

namespace velmora {
namespace {

constexpr QColor completedBar(174, 232, 248);
constexpr QColor nextButtonReady(8, 90, 241);
constexpr qreal centredWithin = 5;

} // namespace

void QuizPage::SetDetailData(const SlideRecord& record)
{
    if (const slide_load_control* player = stepPlayer()) {
        IsRankingQuiz = player->IsRankingQuiz;
        IsQuizStepCompelete = player->IsQuizStepCompelete;
    }
    marker().IsLastQuizSlide = this_slide_count + 1 == total_slide_count;
    quiz_detail_seq = record.text("slide_detail_seq");
    IsCompleteSlide = record.text("IsCompleteSlide");
    m_successRecorded = record.text("IsVoiceSuccessSlide") == "1";

    fillFrame(record);
    fill(record);
    // A ranking answer given on an earlier visit still counts, and the page takes no other.
    const bool reported =
        ClientOperationHistory::IsOperation(ClientOperationHistory::completedQuizzes, quiz_detail_seq);
    if (isFirstTimeRanking() && (IsCompleteSlide == "1" || IsCompleteSlide == "2" || reported))
        keep(m_successRecorded || reported, false);
    node().get<slide_layout_resize>().SetQuizLayoutResize();
}

void QuizPage::fillFrame(const SlideRecord& record)
{
    const bool completed = IsCompleteSlide == "1";
    const bool maySkip = completed && !isFirstTimeRanking();

    node("QuizNo").setText(QString("%1 / %2").arg(this_slide_count + 1).arg(total_slide_count));
    node("QuizTitle").setText(record.text("slide_title"));
    node("CompleteImage").setShown(maySkip);
    if (record.text("IsVoiceSuccessSlide") == "0")
        node("CompleteImage").setPicture("Character/voice_fail");
    node("BottomBackImage").setColor(completed ? completedBar : Theme::grey);
    node("PageSlider").get<slide_page_control>().SetSlide_Paging(total_slide_count, this_slide_count + 1);
    disarmConfirm();

    node("btnBack").onRelease([this](Node& button) { host()->onClick_btnClose(button); });
    node("btnPrev").setShown(this_slide_count > 0);
    node("btnPrev").onRelease([this](Node& button) { btn_Prev_Click(button); });
    node("btnNext").setShown(maySkip);
    node("btnNext").onRelease([this](Node& button) { btn_Next_Click(button); });
}

void QuizPage::onUpdate(double /*frameTime*/)
{
    if (std::abs(node().posX()) >= centredWithin)
        return;
    if (!std::exchange(IsSildePositioned, true))
        node("btnNext").setColor(nextButtonReady);
    // Told as the learner comes to the page: not while the pages before it are played, nor behind the host's panel
    // while it is still being put together.
    const auto* strip = dynamic_cast<const Component*>(host());
    if (m_unanswerable && strip && isPanelOpen(strip->node()) && !isPanelOpen("LoadingView")) {
        m_unanswerable = false;
        showFailure();
    }
}

void QuizPage::btn_Next_Click(Node& button)
{
    if (!hasBeenCentred() || isBusy())
        return;
    playPress(button);
    // On an answered ranking page, or after a stage check that did not get through, this leads on as the answer did.
    if (m_stageCheckOwed || (isFirstTimeRanking() && m_kept))
        goOnWithoutReport(m_kept.value_or(true));
    else
        Next_Slide_Move();
}

void QuizPage::btn_Prev_Click(Node& button)
{
    pressThen(button, [this] { askForPreviousPage(); });
}

void QuizPage::onClick_Confrim(Node& button, ReadAttempt read)
{
    if (isBusy())
        return;
    m_locked = true;
    playPress(button);
    start(SelectBox_Act(std::move(read)));
}

void QuizPage::armConfirm(ReadAttempt read)
{
    node("btnConfirm").setColor(Theme::blue);
    node("btnConfirm").onRelease([this, read = std::move(read)](Node& button) { onClick_Confrim(button, read); });
}

void QuizPage::disarmConfirm()
{
    node("btnConfirm").setColor(Theme::grey);
    node("btnConfirm").onRelease({});
}

void QuizPage::offerWayOn()
{
    m_unanswerable = true;
    node("btnNext").setShown(true);
}

void QuizPage::offerVoice(const QString& voice_name)
{
    node("btnListen").setShown(!voice_name.isEmpty());
    node("btnListen").onRelease([this, voice_name](Node& button) { onClick_btnVoice1(button, voice_name); });
}

void QuizPage::onClick_btnVoice1(Node& button, const QString& voice_name)
{
    playPress(button.child("Icon"));
    start(CommonUtility::AudioSourceDownload(voice_name, AudioObject, button));
}

} // namespace velmora
