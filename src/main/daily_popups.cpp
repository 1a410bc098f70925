// What the main screen opens by itself.
#include "core/app_const.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "course/cheer/cheer_up.h"
#include "main/coins/login_item_control.h"
#include "main/notices/calendar_mgmt.h"
#include "main/notices/event_view_control.h"
#include "main/notices/news_detail.h"
#include "main/road/level_road.h"
#include "main/studylevel_view_control.h"
#include "main/today_quiz_control.h"

namespace velmora {

void studylevel_view_control::openDailyPopups()
{
    if (CommonUtility::GetLoginBonusEnable() == "1")
        sceneNode("WindowLoginBonusPopUp").get<login_item_control>().GetLoginItem_Server();

    const QString event = CommonUtility::GetEventNoticeNew();
    if (event != "0" && event != CommonUtility::GetEventNoticeNoMore()) {
        sceneNode("WindowEventPopUp").get<event_view_control>().GetDataServer();
        placePanel("WindowEventPopUp");
    }
    OpenCheerupAppear();
    OpenCalrendarPopup();
    OpenNewsPopup();
}

void studylevel_view_control::OpenCheerupAppear()
{
    constexpr double minutesBetweenCheers = 23 * 60, youngestAccountMinutes = 60;
    if (!isOlderThan(parseDateTime(CommonUtility::GetCheerupPopupTime()), minutesBetweenCheers) ||
        !isOlderThan(AppConst::USER_CREATE_DATE, youngestAccountMinutes))
        return;
    auto& view = sceneNode("WindowMyStageStatus").get<study_cheerup_control>();
    view.CheerupSetup(false, AppConst::STAGE_COMPLETE_COUNT.toInt());
    view.CheerupAppear(false);
    view.onClosed = guard([this] { isCheerupPopupTouched = true; });
    CommonUtility::SetCheerupPopupTime(formatSeconds(engine::now()));
    isCheerupPopupTouched = false;
}

void studylevel_view_control::OpenCalrendarPopup()
{
    if (CommonUtility::GetCalendarPopupDate() == todayStamp())
        return;
    after(pressDelay, [this] { LoginLogCalendar_Start(); });
    isCalrendarPopupTouched = false;
    CommonUtility::SetCalendarPopupDate(todayStamp());
}

void studylevel_view_control::OpenNewsPopup()
{
    const QString& news = AppConst::NEWS_SEQ;
    if (news.isEmpty() || news == "0" || AppConst::NEWS_OPEN_YN == "Y" || CommonUtility::GetNewsNoMore() == news)
        return;
    openNews(news, news_detail::OpenedByItself);
    isNewsPopupTouched = false;
    AppConst::NEWS_OPEN_YN = "Y";
}

void studylevel_view_control::LoginLogCalendar_Start()
{
    Node& calendar = sceneNode("WindowCalendarBlock");
    calendar.get<CalendarMgmt>().OpenCalendar();
    MoveActionMgmt::StartMoveToAppear(calendar);
}

void studylevel_view_control::onUpdate(double frameTime)
{
    constexpr double secondsBeforeQuiz = 5;
    if (!hasDailyQuiz() || isOpenedTodayQuiz || isClickedTodayQuizButton)
        return;
    if (isCheerupPopupTouched && isCalrendarPopupTouched && isNewsPopupTouched)
        firstOpenTodayElapseTime += frameTime;
    if (firstOpenTodayElapseTime <= secondsBeforeQuiz)
        return;
    firstOpenTodayElapseTime = 0;
    Auto_TodayQuiz_Start();
}

void studylevel_view_control::Auto_TodayQuiz_Start()
{
    if (CommonUtility::GetTodayQuizPopupTime() != todayStamp())
        after(pressDelay, [this] { TodayQuiz_Start(); });
}

void studylevel_view_control::TodayQuiz_Start()
{
    showLoading();
    sceneNode("TodayQuizView").get<today_quiz_control>().GetTodayQuizDataServer();
}

} // namespace velmora
