// What a quiz page shows and which taps it takes. What follows an answer is in quiz_flow.cpp.
#include "quizzes/quiz_page.h"

#include "core/voice.h"
#include "course/player/slide_layout_resize.h"
#include "course/player/slide_load_control.h"
#include "widgets/page_dots.h"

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
    if (IsSildePositioned || std::abs(node().posX()) >= centredWithin)
        return;
    IsSildePositioned = true;
    node("btnNext").setColor(nextButtonReady);
}

void QuizPage::btn_Next_Click(Node& button)
{
    if (!hasBeenCentred() || isBusy())
        return;
    playPress(button);
    Next_Slide_Move();
}

void QuizPage::btn_Prev_Click(Node& button)
{
    pressThen(button, [this] { host()->Prev_Slide_Move(); });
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
