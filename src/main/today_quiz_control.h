#pragma once

#include "core/sound.h"
#include "course/player/page.h"

namespace velmora {

class InterstitialControl;
class PageStrip;

/// Runs the daily quiz on the main screen, on "TodayQuizView". A quiz that was missed comes back twice at the end,
/// and nothing is reported to the server.
class today_quiz_control : public Controller, public PageHost, public ClosesItself {
public:
    /// Fetches the day's quizzes and opens them. The caller shows the loading view; this takes it away again. A set
    /// that cannot be had is told, or with `quietly` passed over (and the caller shows no loading view). A call is
    /// dropped while an earlier one is under way. A set that the main screen asked for by itself opens only if the
    /// screen is still clear when it is ready (`studylevel_view_control::dailyQuizMayOpen`), and is dropped otherwise.
    void GetTodayQuizDataServer(bool quietly = false, bool unasked = false);
    /// Closes the daily quiz as its close button does, also while a set is on its way: the music plays again.
    void closeItself() override;

    bool Next_Slide_Move() override;
    bool Prev_Slide_Move() override;
    void onClick_btnClose(Node& button) override;

private:
    void onCreate() override;

    void onClick_btnStart(Node& button);
    void onClick_btnRepeat(Node& button);
    void onClick_btnComplete(Node& button);

    Task Slide_Action_Start(Rows quizzes, bool unasked);
    void requeueIfMissed(Node& page);
    void TodayQuizClearView_Start();
    void RepeatQuizStart();
    void SetTodayQuizReset();
    void showStartScreen(bool shown);
    void dismiss();

    PageStrip& strip() const;
    InterstitialControl& ad() const;

    AudioSource m_audio;
    Step m_ending;
    Step m_building;
    bool m_opening = false;
    /// Counts the fetches, so that the answer to one that was left behind is passed over.
    int m_fetches = 0;
    /// This set was asked for with the repeat button, and skips the start screen.
    bool isRepeat = false;
};

} // namespace velmora
