// Loading a step, building its strip and closing it. Moving through it is in slide_moves.cpp.
#include "course/player/slide_load_control.h"

#include "core/caches.h"
#include "core/log.h"
#include "core/sound.h"
#include "core/stored_entry.h"
#include "core/text.h"
#include "course/player/interstitial_control.h"
#include "course/player/page_strip.h"
#include "course/stages/course_lists.h"
#include "course/stages/stage_detail_view.h"
#include "engine/templates.h"

namespace velmora {
namespace {

constexpr double buildPausePerPage = 0.15;
const QString summaryTemplate = "SlideTemplate2TotalView";

bool isVoicePractice(const Row& slide)
{
    return !PageStrip::isQuiz(slide) && slide.number("slide_template") == voicePracticeKind;
}

/// Such a page reports to the server itself, and the step is completed by those reports.
bool reportsItself(const Row& slide)
{
    return PageStrip::isQuiz(slide) || isVoicePractice(slide) || slide.number("slide_template") == recordYourselfKind;
}

} // namespace

slide_load_control* stepPlayer()
{
    Node* panel = findSceneNode("SlideTopView");
    return panel ? panel->tryGet<slide_load_control>() : nullptr;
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
    m_choice = choice;
    RequestLevelSeq = choice.level_seq;
    RequestStageSeq = choice.stage_seq;
    RequestStepSeq = choice.step.text("step_seq");
    IsRankingQuiz = choice.step.text("quiz_slide_div") == "R";
    IsQuizStepCompelete = choice.step.number("quiz_count") > 0 && choice.step.flag("complete_step");
    IsLastStep = choice.isLast;

    showLoading();
    KeyedCache& cache = Server_Data_Collection::Slide_Server_Data_Cache;
    if (!cache.IsNeedDataFromServer(RequestStepSeq)) {
        Slide_Action_Start(cache.GetDataFromCache(RequestStepSeq));
        return;
    }
    const Body body = Body().user().text("step_seq", RequestStepSeq).signedIn();
    request(*this, "/slide/get/list", body, [this, &cache](const Answer& answer) {
        if (!answer.ok()) {
            backToCards(true);
            showListFailure();
            return;
        }
        if (!answer.rows().empty())
            cache.SetDataCache(RequestStepSeq, answer.rows());
        Slide_Action_Start(answer.rows());
    });
}

void slide_load_control::Slide_Action_Start(const Rows& slides)
{
    const Rows records = PageStrip::playable(slides);
    const auto deciding = std::ranges::find_if(records, reportsItself);
    IsAutoClearStep = deciding == records.end();
    IsSwipeEnable = IsSwipeEnableOriginal = IsAutoClearStep || !PageStrip::isQuiz(*deciding);
    IsSlideActiveMode = true;
    IsCheerupPopup = IsNewCompleteStagePopup = false;
    m_cheer = MidStepCheer::Ahead;

    SlideType2_Data_Dictionay_Cache.clear();
    std::ranges::copy_if(records, std::back_inserter(SlideType2_Data_Dictionay_Cache), isVoicePractice);
    const bool hasSummary = !SlideType2_Data_Dictionay_Cache.empty();
    m_builtPages = int(records.size()) + (hasSummary ? 1 : 0);

    const PagePlace place{.total_slide_count = m_builtPages,
                          .step_number = QString::number(m_choice.index + 1),
                          .level_seq = RequestLevelSeq,
                          .stage_seq = RequestStageSeq,
                          .step_seq = RequestStepSeq};
    strip().build(records, place);
    if (hasSummary && engine::Templates::exists(summaryTemplate)) {
        auto& summary = strip().append(summaryTemplate, place).get<VoiceSummaryPage>();
        summary.SetHeaderData(place.step_number, QString::number(m_builtPages));
        summary.GetVoiceDataRetreive(SlideType2_Data_Dictionay_Cache);
    }

    Node& closing = node("StepCompleteView");
    strip().endWith(closing);
    closing.child("StepTitle").setText(m_choice.step.text("step_name"));
    closing.child("StepDesc").setText(resolveEscapes(m_choice.step.text("step_desc")));
    closing.get<InterstitialControl>().RequestInterstitialAd();

    m_reveal = after(buildPausePerPage * double(records.size()), [this] {
        hideLoading();
        placePanel(node());
    });
}

void slide_load_control::onClick_btnClose(Node& button)
{
    playPress(button);
    start(BackKey_Action(false));
}

void slide_load_control::OnClick_NextStep()
{
    start(BackKey_Action(true));
    start(resumeAudioIfPaused());
    stepCards().Next_Move_Step();
}

Task slide_load_control::BackKey_Action(bool toNextStep)
{
    co_await seconds(pressDelay);
    if (!IsSlideActiveMode || m_cheer == MidStepCheer::Pending)
        co_return;
    // After the next-step button the music is the ad's business.
    if (toNextStep || !isPanelOpen(node("StepCompleteView")))
        backToCards(!toNextStep);
}

void slide_load_control::dismiss()
{
    m_reveal.stop();
    hideLoading();
    hidePanel(node());
    IsSlideActiveMode = false;
    strip().clear();
}

void slide_load_control::backToCards(bool withMusic)
{
    dismiss();
    if (withMusic)
        MainSound::MainSound_Play();
    stepCards().resume();
}

void slide_load_control::Step_Auto_Compalete_Call()
{
    if (ClientOperationHistory::IsOperation(ClientOperationHistory::completedSteps, RequestStepSeq))
        return;
    const Body body = Body().user().text("step_seq", RequestStepSeq).text("stage_seq", RequestStageSeq);
    // Another step may be open by the time the answer comes.
    request(*this, "/step/complete/info", body,
            [level = RequestLevelSeq, stage = RequestStageSeq, step = RequestStepSeq](const Answer& answer) {
                logDebug(QString("Step report: %1 %2").arg(answer.status()).arg(answer.text()));
                if (!answer.ok())
                    return;
                CommonUtility::SetStepClearServerTimeClear(level, stage, step);
                CommonUtility::SetStageClearServerTimeClear(level);
                stepCards().GetStepData_Reload();
                ClientOperationHistory::OperationAdd(ClientOperationHistory::completedSteps, step);
            });
}

void slide_load_control::SlideTYpe2TotalRefresh(const QString& slide_detail_seq, const QString& result)
{
    for (Row& slide : SlideType2_Data_Dictionay_Cache) {
        if (slide.text("slide_detail_seq") == slide_detail_seq)
            slide.set("IsCompleteSlide", QString("1")).set("IsVoiceSuccessSlide", result.toInt());
    }
    for (Node* page : strip().pages()) {
        if (auto* summary = page->tryGet<VoiceSummaryPage>())
            summary->GetVoiceDataRetreive(SlideType2_Data_Dictionay_Cache);
    }
}

void slide_load_control::SetQuizStepCompelete()
{
    for (Node* page : strip().pages()) {
        if (auto* quiz = page->tryGet<RestudyPage>())
            quiz->IsQuizStepCompelete = true;
    }
}

} // namespace velmora
