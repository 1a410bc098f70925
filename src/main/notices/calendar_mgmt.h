#pragma once

#include "widgets/controller.h"

#include <QDate>

namespace velmora {

/// The month grid "WindowCalendarBlock", with a mark on every day on which the learner came by.
class CalendarMgmt : public Controller {
public:
    /// Turns to the current month, and fetches the login days when they have grown old. Does not show the panel.
    void OpenCalendar();

private:
    void onCreate() override;
    void OnClick_DateBefore(Node& button) { turn(button, -1); }
    void OnClick_DateAfter(Node& button) { turn(button, 1); }
    void OnClick_Close();

    void turn(Node& button, int months);
    void ResetMonthCalendar();
    void SetCalendarData();
    void UserLoginLogDataLoad();

    /// The first day of the month that shows.
    QDate SelectMonth;
};

} // namespace velmora
