// Loading a step, building its strip and noting its progress. See also slide_moves.cpp and slide_leaving.cpp.
#include "course/player/slide_load_control.h"

#include "core/caches.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/stored_entry.h"
#include "course/player/interstitial_control.h"
#include "course/player/page_strip.h"
#include "course/player/step_complete_page.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"

namespace velmora {
namespace {

using Server_Data_Collection::Slide_Server_Data_Cache;

// Seconds of loading view for each record: ten records hold it for 1.5 seconds.
constexpr double buildPausePerPage = 0.15;

bool isVoicePractice(const SlideRecord& slide)
{
    // Quizzes are ruled out first because they number their templates separately: a quiz with
    // slide_template 2 is no voice practice.
    return !PageStrip::isQuiz(slide) && slide.number("slide_template") == voicePracticeKind;
}

/// Such a page reports to the server itself, and the step is completed by those reports.
bool reportsItself(const SlideRecord& slide)
{
    return PageStrip::isQuiz(slide) || isVoicePractice(slide) || slide.number("slide_template") == recordYourselfKind;
}

} // namespace

slide_load_control* stepPlayer()
{
    Node* panel = findSceneNode("SlideTopView");
    return panel ? &panel->get<slide_load_control>() : nullptr;
}

void slide_load_control::onCreate()
{
    start(resumeAudioIfPaused());
}

PageStrip& slide_load_control::strip() const
{
    return node("Pages").get<PageStrip>();
}

void slide_load_control::GetStartSlideData_List(const StepChoice& choice)
{
    // Kept because Slide_Action_Start reads it, which may run only after the server has answered.
    m_choice = choice;
    RequestLevelSeq = choice.level_seq;
    RequestStageSeq = choice.stage_seq;
    RequestStepSeq = choice.step.text("step_seq");
    IsRankingQuiz = isRankingStep(choice.step);
    IsQuizStepCompelete = isQuizStep(choice.step) && choice.step.flag("complete_step");
    IsLastStep = choice.isLast;

    // Both branches leave the loading view up. The reveal timer takes it away, or dismiss does
    // when the step is closed or fails to load.
    showLoading();
    if (Slide_Server_Data_Cache.IsNeedDataFromServer(RequestStepSeq))
        GetSlideDataServer();
    else
        Slide_Action_Start(Slide_Server_Data_Cache.GetDataFromCache(RequestStepSeq));
}

void slide_load_control::GetSlideDataServer()
{
    const Body body = Body().user().text("step_seq", RequestStepSeq).signedIn();
    request(*this, "/slide/get/list", body, [this](const Answer& answer) {
        if (!answer.ok()) {
            // Going back first clears the loading view and the player, so the notice appears over
            // the cards.
            backToCards(true);
            showListFailure();
            return;
        }
        // An empty answer is not cached, so it cannot stand in for the step's slides at the next
        // opening.
        if (!answer.rows().empty())
            Slide_Server_Data_Cache.SetDataCache(RequestStepSeq, answer.rows());
        Slide_Action_Start(answer.rows());
    });
}

void slide_load_control::Slide_Action_Start(const Rows& slides)
{
    const Rows records = PageStrip::playable(slides);
    // The first record that reports itself decides about swiping: a quiz there turns it off, while
    // a voice practice there leaves it on even if quizzes follow. With no such record the step
    // completes at its end and can be swiped.
    const auto deciding = std::ranges::find_if(records, reportsItself);
    IsAutoClearStep = deciding == records.end();
    IsSwipeEnable = IsSwipeEnableOriginal = IsAutoClearStep || !PageStrip::isQuiz(*deciding);
    // Set before the strip is built, so that a page clearing these flags as it is filled is not
    // overruled.
    IsSlideActiveMode = true;
    IsCheerupPopup = IsNewCompleteStagePopup = false;
    m_cheer = MidStepCheer::Ahead;

    SlideType2_Data_Dictionay_Cache.clear();
    std::ranges::copy_if(records, std::back_inserter(SlideType2_Data_Dictionay_Cache), isVoicePractice);
    const bool hasSummary = !SlideType2_Data_Dictionay_Cache.empty();
    // Six records with a voice practice among them give 7, since the summary page has its own dot.
    // The closing page is not counted.
    SlideMasterDic_Count = int(records.size()) + (hasSummary ? 1 : 0);

    const PagePlace place{.total_slide_count = SlideMasterDic_Count,
                          .step_number = QString::number(m_choice.step_data_index + 1),
                          .level_seq = RequestLevelSeq,
                          .stage_seq = RequestStageSeq,
                          .step_seq = RequestStepSeq};
    strip().build(records, place);
    // The summary has to be appended before endWith, which places the closing page behind the
    // pages counted so far.
    if (hasSummary) {
        auto& summary = strip().append("SlideTemplate2TotalView", place).get<VoiceSummaryPage>();
        summary.SetHeaderData(place.step_number, QString::number(SlideMasterDic_Count));
        summary.GetVoiceDataRetreive(SlideType2_Data_Dictionay_Cache);
    }

    Node& closing = node("StepCompleteView");
    strip().endWith(closing);
    fillStepCompletePage(closing, m_choice.step);
    // Asked for as the step opens, so the ad has the length of the step to load.
    closing.get<InterstitialControl>().RequestInterstitialAd();

    // The handle is kept for dismiss to stop; otherwise a step closed while loading would still
    // appear afterwards.
    m_reveal = after(buildPausePerPage * double(records.size()), [this] {
        hideLoading();
        placePanel(node());
    });
}

void slide_load_control::Step_Auto_Compalete_Call(std::function<void(bool saved)> done)
{
    // For a step already accepted no request is sent, and done runs before this call returns.
    if (ClientOperationHistory::IsOperation(ClientOperationHistory::completedSteps, RequestStepSeq)) {
        if (done)
            done(true);
        return;
    }
    const Body body = Body().user().text("step_seq", RequestStepSeq).text("stage_seq", RequestStageSeq);
    // Another step may be open by the time the answer comes.
    request(*this, "/step/complete/info", body,
            [level = RequestLevelSeq, stage = RequestStageSeq, step = RequestStepSeq,
             done = std::move(done)](const Answer& answer) {
                logDebug(QString("Step report: %1 %2").arg(answer.status()).arg(answer.text()));
                if (answer.ok()) {
                    CommonUtility::SetStepClearServerTimeClear(level, stage, step);
                    CommonUtility::SetStageClearServerTimeClear(level);
                    stepCards().GetStepData_Reload();
                    // Added only after an accepted report, so a failed one can be sent again.
                    ClientOperationHistory::OperationAdd(ClientOperationHistory::completedSteps, step);
                }
                if (done)
                    done(answer.ok());
            });
}

void slide_load_control::SlideTYpe2TotalRefresh(const QString& slide_detail_seq, const QString& result)
{
    const auto mark = [&result](auto& slide) {
        // Any result marks the slide complete, "0" and "3" included; only IsVoiceSuccessSlide
        // keeps the difference.
        slide.set("IsCompleteSlide", QString("1")).set("IsVoiceSuccessSlide", result.toInt());
    };
    for (SlideRecord& slide : SlideType2_Data_Dictionay_Cache) {
        if (slide.text("slide_detail_seq") == slide_detail_seq)
            mark(slide);
    }
    // The step's cached slides show it too, until they are fetched again.
    if (auto cached = Slide_Server_Data_Cache.edit(RequestStepSeq, "slide_detail_seq", slide_detail_seq))
        mark(*cached);
    // The summary is found by its interface, and a strip without one is simply passed over.
    for (Node* page : strip().pages()) {
        if (auto* summary = page->tryGet<VoiceSummaryPage>())
            summary->GetVoiceDataRetreive(SlideType2_Data_Dictionay_Cache);
    }
}

void slide_load_control::SetQuizStepCompelete()
{
    // Pages queued again are reached too, because requeuing changes a page's number and leaves it
    // in this list.
    for (Node* page : strip().pages()) {
        if (auto* quiz = page->tryGet<RestudyPage>())
            quiz->IsQuizStepCompelete = true;
    }
}

} // namespace velmora
