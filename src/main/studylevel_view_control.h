#pragma once

#include "core/row.h"
#include "engine/deferred.h"
#include "widgets/controller.h"

namespace velmora {

/// Runs the main screen: fills the level road, opens the pop-ups of the day and answers the buttons and the back key.
class studylevel_view_control : public Controller, public SceneBackRule {
public:
    /// Each is false while the pop-up that this screen opened by itself is up; the daily quiz waits for all three.
    bool isCheerupPopupTouched = true;
    bool isCalrendarPopupTouched = true;
    bool isNewsPopupTouched = true;

    /// Asked as a daily quiz that this screen asked for by itself is ready: true while nothing is open, no tap is on
    /// its way and the top menu is put away; else the quiz waits again for a clear screen.
    bool dailyQuizMayOpen();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate(double frameTime) override;
    /// Puts the top menu away, or asks whether to quit.
    void onBackWithNothingOpen() override;

    void GetData_List();
    void GetDataRetreive(const Rows& levels);

    // ---- daily_popups.cpp
    void openDailyPopups();
    void queueDailyPopups();
    /// A view that this screen opened by itself holds the daily quiz back while it is on its way or open.
    void settleDailyViews();
    void OpenCheerupAppear();
    void OpenCalrendarPopup();
    void OpenNewsPopup();
    void LoginLogCalendar_Start();
    void Auto_TodayQuiz_Start();
    /// Asked for by the learner with the button, or else `unasked`, by the screen itself.
    void TodayQuiz_Start(bool unasked = false);
    bool isScreenClear() const;

    // ---- main_buttons.cpp
    void onClick_btnEnterLevel(const Row& level);
    Task Study_Start();
    void onClick_btnContinue(Node& button);
    void onClick_btnEveryStudy(Node& button);
    void OnClick_TodayQuiz(Node& button);
    void OnClick_Coin(Node& button);
    void OnClick_News(Node& button);
    void OnClick_ItemBox(Node& button);
    void OnClick_LoginLogCalendar(Node& button);
    void OnClick_Question(Node& button);
    void OnClick_Board(Node& button);
    void OnClick_btnSetting(Node& button);
    void OnClick_btnBook(Node& button);
    void OnClick_Blog(Node& button);
    void OnClick_Line(Node& button);
    /// Like `pressThen`, and puts the top menu away first.
    void choose(Node& button, std::function<void()> action);

    bool isOpenedTodayQuiz = false;
    bool isClickedTodayQuizButton = false;
    bool isAutoQuizAsked = false;
    double firstOpenTodayElapseTime = 0;
    Step m_calendarOpening;
    // Asked after in every frame. The daily queue is front to back, each with whether it only holds back the others.
    static std::vector<std::pair<engine::CreatedNode, bool>> dailyQueueViews();
    std::vector<std::pair<engine::CreatedNode, bool>> m_dailyQueue = dailyQueueViews();
    engine::CreatedNode m_cheerUp{"WindowMyStageStatus"}, m_calendar{"WindowCalendarBlock"},
        m_newsDetail{"NewsDetailView"};
};

/// The controller of the active scene, which must be the main screen.
studylevel_view_control& mainScreen();

} // namespace velmora
