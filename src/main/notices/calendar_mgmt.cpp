/*
 * Builds the grid of one month and marks today and the login days on it. Each cell is named after
 * its place in the grid, and SetCalendarData finds it again by that name, so the grid must be
 * rebuilt before marking whenever SelectMonth changes. The login days lie in a shared cache: the
 * month is drawn from what is there, and marked again when a newer answer arrives.
 */
#include "main/notices/calendar_mgmt.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"

#include <QLocale>

namespace velmora {
namespace {

constexpr int daysInWeek = 7;

/// The day's place in the grid of its month, counted from 0 at the first Monday's column.
int cellOf(QDate day)
{
    // In a month that starts on a Wednesday, day 1 gets 3 - 1 + 1 - 1 = 2, the third column, and
    // day 6 gets 7, the first cell of the second week.
    return QDate(day.year(), day.month(), 1).dayOfWeek() - Qt::Monday + day.day() - 1;
}

bool isLoginDay(QDate day)
{
    // The days are compared as text, so formatDate must give the same form as "login_date10".
    return std::ranges::any_of(
        Server_Data_Collection::User_LoginLog_Data,
        [date = formatDate(day.startOfDay())](const Row& login) { return login.text("login_date10") == date; });
}

bool IsNeedDataFromServer()
{
    return isOlderThan(AppConst::SERVER_LAST_GETTIME_USERLOG_DATA, AppConst::SERVER_IDLE_MMINITUES);
}

} // namespace

void CalendarMgmt::onCreate()
{
    EXPOSE(OnClick_DateBefore);
    EXPOSE(OnClick_DateAfter);
    EXPOSE(OnClick_Close);
}

void CalendarMgmt::OpenCalendar()
{
    const QDate today = engine::now().date();
    // Holding the first of the month keeps turning exact: addMonths would cut a 31st down to the
    // last day of a shorter month.
    SelectMonth = QDate(today.year(), today.month(), 1);
    ResetMonthCalendar();
    UserLoginLogDataLoad();
}

void CalendarMgmt::UserLoginLogDataLoad()
{
    if (!IsNeedDataFromServer())
        return;
    loadList(*this, "/user/get/loginlog", Body().user().signedIn(), [this](const Answer& answer) {
        // The time is taken when the answer arrives, not when the request leaves, so the idle
        // period counts from the data itself.
        AppConst::SERVER_LAST_GETTIME_USERLOG_DATA = engine::now();
        Server_Data_Collection::User_LoginLog_Data = answer.rows();
        SetCalendarData();
    });
}

void CalendarMgmt::turn(Node& button, int months)
{
    pressThen(button, [this, months] {
        SelectMonth = SelectMonth.addMonths(months);
        ResetMonthCalendar();
    });
}

void CalendarMgmt::ResetMonthCalendar()
{
    node("SelectedDate").setText(QLocale::c().toString(SelectMonth, AppConst::isEnglish() ? u"MMM. yyyy" : u"yyyy/MM"));

    const std::vector<Node*> weeks = node("Weeks").childNodes();
    // The old cells bear the same names as the new ones and must go first, or SetCalendarData
    // could find them instead.
    for (Node* week : weeks)
        week->destroyChildren();

    for (int index = 0; index < SelectMonth.daysInMonth(); ++index) {
        const int place = cellOf(SelectMonth.addDays(index));
        // A month of 31 days that starts on a Sunday reaches place 36, so "Weeks" needs six rows;
        // at() throws if one is missing.
        Node& cell = instantiate("CalendarDay", *weeks.at(size_t(place / daysInWeek)));
        cell.setName("Day" + QString::number(place + 1));
        cell.setPosX(place % daysInWeek * cell.width());
        cell.setText(QString::number(index + 1));
    }
    // Decided after the cells are placed: the last row shows only when the month reaches into it.
    weeks.back()->setShown(!weeks.back()->childNodes().empty());
    SetCalendarData();
}

// Works on the month that shows now, so an answer that comes after a turn of the page marks the
// right one. Both marks are set for each day, which also clears old ones.
void CalendarMgmt::SetCalendarData()
{
    for (int index = 0; index < SelectMonth.daysInMonth(); ++index) {
        const QDate day = SelectMonth.addDays(index);
        const Node& cell = node("Day" + QString::number(cellOf(day) + 1));
        cell.child("Login").setShown(isLoginDay(day));
        cell.child("TodayRing").setShown(day == engine::now().date());
    }
}

void CalendarMgmt::OnClick_Close()
{
    hidePanel(node());
}

} // namespace velmora
