/*
 * Fetches a set of quizzes, lays it out as pages and walks the learner through it from the start
 * screen to the clear view. A set goes from GetTodayQuizDataServer through Slide_Action_Start,
 * which builds the strip and opens the panel; Next_Slide_Move then turns the pages and puts missed
 * ones in again at the back. m_opening holds off a second request until the set is built or given
 * up, and m_fetches tells a current answer from a stale one. The ways of closing go through
 * dismiss, which leaves the view reset for the next set.
 */
#include "main/today_quiz_control.h"

#include "main/studylevel_view_control.h"

#include "core/dates.h"
#include "core/log.h"
#include "core/server.h"
#include "core/stored_values.h"
#include "course/player/interstitial_control.h"
#include "course/player/page_strip.h"
#include "widgets/banner.h"
#include "widgets/popups.h"

namespace velmora {
namespace {

// Counted after the filter: 9 playable quizzes are refused, 10 are opened.
constexpr size_t fewestQuizzes = 10;
constexpr int adLoadPlace = 5; // on leaving the fifth page
constexpr int repeatsOfAMiss = 2;
constexpr double buildPause = 0.5, endingDelay = 1.5;

} // namespace

void today_quiz_control::onCreate()
{
    EXPOSE(onClick_btnStart);
    EXPOSE(onClick_btnClose);
    EXPOSE(onClick_btnRepeat);
    EXPOSE(onClick_btnComplete);
    fitToScreen(node(), {{.names = {"btnMainBack"}, .up = 1}});
}

void today_quiz_control::GetTodayQuizDataServer(bool quietly, bool unasked)
{
    if (std::exchange(m_opening, true))
        return;
    // Under the loading view, so that the back key finds the quiz that is on its way and closes it.
    if (!quietly)
        placePanel(node());
    const Body body = Body().user().signedIn();
    request(*this, "/today/get/quiz", body, [this, quietly, unasked, fetch = ++m_fetches](const Answer& answer) {
        logDebug(QString("Daily quiz: %1 %2").arg(answer.status()).arg(answer.text()));
        if (fetch != m_fetches)
            return;
        // A failed answer counts as an empty set, so it takes the same way out as a set that is
        // too small.
        Rows quizzes = answer.ok() ? PageStrip::playable(answer.rows()) : Rows();
        std::erase_if(quizzes, std::not_fn(PageStrip::isQuiz));
        if (quizzes.size() >= fewestQuizzes) {
            m_building = start(Slide_Action_Start(std::move(quizzes), unasked));
            return;
        }
        m_opening = false;
        if (!quietly) {
            showFailure();
            CommonUtility::SetTodayQuizFailureTold(todayStamp());
        }
        // Read first, since dismiss() sets isRepeat back to false.
        const bool repeat = isRepeat; // the view is up with neither pages nor a way out
        dismiss();
        if (repeat)
            MainSound::MainSound_Play();
    });
}

Task today_quiz_control::Slide_Action_Start(Rows quizzes, bool unasked)
{
    strip().build(quizzes, {.total_slide_count = int(quizzes.size()), .IsTodayQuiz = true});

    co_await seconds(buildPause);
    m_opening = false;
    hideLoading();
    // Asked only now, because something may have opened during the request and the pause.
    if (unasked && !mainScreen().dailyQuizMayOpen()) {
        dismiss();
        co_return;
    }
    // Stamped after that check, so a dropped set leaves the stamp as it was.
    CommonUtility::SetTodayQuizPopupTime(todayStamp());
    showPanel(node());
    if (!isRepeat) {
        MainSound::MainSound_Pause();
        m_audio.playSound("Sound/daily_start");
    }
}

bool today_quiz_control::Next_Slide_Move()
{
    if (strip().isAtEnd())
        return false;
    MainSound::MainSound_Pause();
    // Done before moving on: a miss on the last page adds a page behind it, so the strip is not
    // yet at its end.
    if (Node* leaving = strip().centredPage())
        requeueIfMissed(*leaving);
    const int from = strip().current();
    strip().forward();
    // Only the step across the mark asks for an ad: 4 to 5 does, 5 to 6 does not.
    if (from < adLoadPlace && strip().current() >= adLoadPlace && !adsHidden())
        ad().TodayQuizRequestInterstitialAd();
    if (strip().isAtEnd())
        m_ending = after(endingDelay, [this] { TodayQuizClearView_Start(); });
    return true;
}

bool today_quiz_control::Prev_Slide_Move()
{
    return !strip().isAtEnd() && strip().back();
}

void today_quiz_control::requeueIfMissed(Node& page)
{
    auto& info = page.get<slide_info>();
    const bool missed = info.IsFirstFail || info.IsReStudyQuiz;
    // The count rises only for a miss that may return: at 0 and 1 the page is put back, at 2 it is
    // not.
    if (missed && !info.IsLastQuizSlide && info.TodayQuizRepeatCount++ < repeatsOfAMiss) {
        strip().requeue(page);
        PageStrip::resetLater(page);
    }
}

void today_quiz_control::TodayQuizClearView_Start()
{
    node("CheerupView").setShown(true);
    node("SlideView").setShown(false);
    m_audio.playQuizSound("Sound/daily_clear");
}

void today_quiz_control::onClick_btnStart(Node& button)
{
    pressThen(button, [this] {
        MainSound::MainSound_Pause();
        showStartScreen(false);
    });
}

void today_quiz_control::onClick_btnClose(Node& button)
{
    pressThen(button, [this] { closeItself(); });
}

void today_quiz_control::closeItself()
{
    // An answer still on its way now carries an old number and is passed over; stopping m_building
    // covers the pause after it.
    ++m_fetches;
    m_building.stop();
    if (std::exchange(m_opening, false))
        hideLoading();
    dismiss();
    MainSound::MainSound_Play();
}

void today_quiz_control::onClick_btnRepeat(Node& button)
{
    isRepeat = true;
    MainSound::MainSound_Pause();
    // Not dismiss(), which would clear isRepeat and hide the panel.
    SetTodayQuizReset();
    showLoading();
    pressThen(button, [this] {
        RepeatQuizStart();
        if (!adsHidden())
            ad().TodayQuizInterstitialAdShow(false);
    });
}

void today_quiz_control::RepeatQuizStart()
{
    GetTodayQuizDataServer();
    showStartScreen(false);
}

void today_quiz_control::onClick_btnComplete(Node& button)
{
    pressThen(button, [this] {
        dismiss();
        if (adsHidden())
            MainSound::MainSound_Play();
        else
            ad().TodayQuizInterstitialAdShow(true);
    });
}

void today_quiz_control::SetTodayQuizReset()
{
    // Else a clear view that is due from the last page would still appear after the reset.
    m_ending.stop();
    node("CheerupView").setShown(false);
    node("SlideView").setShown(true);
    showStartScreen(true);
    strip().clear();
}

void today_quiz_control::showStartScreen(bool shown)
{
    node("StartView").setShown(shown);
    node("btnMainBack").setShown(shown);
}

void today_quiz_control::dismiss()
{
    isRepeat = false;
    SetTodayQuizReset();
    hidePanel(node());
}

PageStrip& today_quiz_control::strip() const
{
    return node("SlideView").get<PageStrip>();
}

InterstitialControl& today_quiz_control::ad() const
{
    return node().get<InterstitialControl>();
}

} // namespace velmora
