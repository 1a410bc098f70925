// What a voice page tells the server: a pass or a skip. A failed attempt is never reported.
#include "core/caches.h"
#include "core/stored_entry.h"
#include "slides/voice/voice_page.h"

namespace velmora {

using namespace ClientOperationHistory;

void VoicePage::showOutcome(Outcome outcome)
{
    node("CompleteImage").setShown(outcome == Outcome::Passed);
    node("SkipImage").setShown(outcome == Outcome::Skipped);
    node("voice_skip_button").setShown(outcome == Outcome::None);
}

Body VoicePage::reportBody() const
{
    return Body()
        .text("user_slide_seq", "0")
        .user()
        .text("slide_detail_seq", slide_detail_seq)
        .text("step_seq", step_seq)
        .text("stage_seq", stage_seq);
}

void VoicePage::SetCompleteSlide()
{
    if (IsVoiceSuccessOriginal || IsOperation(completedSlides, slide_detail_seq))
        return passAccepted(slide_detail_seq);
    request(*this, m_kind.completionPath, reportBody(),
            [this, slide = slide_detail_seq, place = PagePlace(*this)](const Answer& answer) {
                if (answer.ok())
                    CompleteSlideCallBack(answer, slide, place);
                else if (slide == slide_detail_seq)
                    passNotSaved();
            });
}

void VoicePage::passNotSaved()
{
    showOutcome(m_savedOutcome);
    if (!std::exchange(m_toldNotSaved, true))
        showInfo({.title = tr("Course_NotSaved"), .message = tr("Voice_NotSaved")});
}

void VoicePage::CompleteSlideCallBack(const Answer& answer, const QString& slide, const PagePlace& place)
{
    const bool stillShown = slide == slide_detail_seq;
    if (stillShown)
        showOutcome(m_savedOutcome = Outcome::Passed);
    if (IsVoiceSuccess || !stillShown) {
        OperationAdd(completedSlides, slide);
        passAccepted(slide);
    }
    CommonUtility::SetQuizSlideClearServerTimeClear(place.stage_seq, place.step_seq);
    if (answer.data().flag("step_complete"))
        CommonUtility::SetStepClearServerTimeClear(place.level_seq, place.stage_seq, place.step_seq);
}

void VoicePage::SetVoiceSkipSlide()
{
    skipAsked();
    if (m_skipPending || IsOperation(completedSlides, slide_detail_seq))
        return;
    m_skipPending = true;
    request(*this, "/slide2/complete/skip", reportBody(),
            [this, slide = slide_detail_seq, place = PagePlace(*this)](const Answer& answer) {
                VoiceSkipSlideCallBack(answer, slide, place);
            });
}

void VoicePage::VoiceSkipSlideCallBack(const Answer& answer, const QString& slide, const PagePlace& place)
{
    m_skipPending = false;
    if (!answer.ok())
        return showFailure(); // the skip button stays, for another try

    CommonUtility::SetQuizSlideClearServerTimeClear(place.stage_seq, place.step_seq);
    if (slide != slide_detail_seq)
        return;
    showOutcome(m_savedOutcome = Outcome::Skipped);
    skipAccepted();
    // Not from under a recording or a sound that was started while the answer was on its way.
    if (!m_blocked)
        askForNextPage();
}

} // namespace velmora
