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
namespace {

/// The day's pop-ups open at once. Each waits out of sight while one in front of it shows; front to back.
const QStringList dailyQueue{"NotificationPrompt", "WindowMyStageStatus", "WindowLoginBonusPopUp",
                             "WindowConfirmPopUp", "WindowEventPopUp",    "WindowCalendarBlock"};
/// These only hold back the others: the notification prompt, and the message that the bonus has been received.
const QStringList queueHolders{"NotificationPrompt", "WindowConfirmPopUp"};

} // namespace

void studylevel_view_control::openDailyPopups()
{
    if (CommonUtility::GetLoginBonusEnable() == "1")
        sceneNode("WindowLoginBonusPopUp").get<login_item_control>().GetLoginItem_Server();

    const QString event = CommonUtility::GetEventNoticeNew();
    if (event != "0" && event != CommonUtility::GetEventNoticeNoMore())
        sceneNode("WindowEventPopUp").get<event_view_control>().GetDataServer();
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
    CommonUtility::SetCheerupPopupTime(formatSeconds(engine::now()));
    isCheerupPopupTouched = false;
}

void studylevel_view_control::OpenCalrendarPopup()
{
    if (CommonUtility::GetCalendarPopupDate() == todayStamp())
        return;
    m_calendarOpening = after(pressDelay, [this] { LoginLogCalendar_Start(); });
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

void studylevel_view_control::queueDailyPopups()
{
    bool oneInFront = false;
    for (const QString& name : dailyQueue) {
        Node* popup = findCreatedSceneNode(name); // one that has not been created is closed
        if (!popup)
            continue;
        if (!queueHolders.contains(name))
            popup->setOpacity(oneInFront ? 0 : 1);
        oneInFront = oneInFront || popup->isVisible();
    }
}

void studylevel_view_control::settleDailyViews()
{
    // However a view goes, by its buttons, by the back key or because it could not be loaded, the quiz may follow.
    const auto settle = [](bool& touched, const QString& view, bool onItsWay) {
        touched = touched || (!onItsWay && !isPanelOpen(view));
    };
    settle(isCheerupPopupTouched, "WindowMyStageStatus", false);
    settle(isCalrendarPopupTouched, "WindowCalendarBlock", m_calendarOpening.isRunning());
    Node* news = findCreatedSceneNode("NewsDetailView");
    settle(isNewsPopupTouched, "NewsDetailView", news && news->get<news_detail>().isLoading());
}

void studylevel_view_control::onUpdate(double frameTime)
{
    queueDailyPopups();
    settleDailyViews();

    constexpr double secondsBeforeQuiz = 5;
    if (!hasDailyQuiz() || isOpenedTodayQuiz || isClickedTodayQuizButton || isAutoQuizAsked)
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
    if (CommonUtility::GetTodayQuizPopupTime() == todayStamp())
        return;
    isAutoQuizAsked = true; // a quiz that cannot be had is told once, and not asked for again on this visit
    after(pressDelay, [this] { TodayQuiz_Start(); });
}

void studylevel_view_control::TodayQuiz_Start()
{
    showLoading();
    sceneNode("TodayQuizView").get<today_quiz_control>().GetTodayQuizDataServer();
}

} // namespace velmora
