// What the main screen opens by itself.
#include "core/app_const.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "course/cheer/cheer_up.h"
#include "main/coins/login_item_control.h"
#include "main/header/header_menu_control.h"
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

/// A view that has not been created is closed.
bool isOpen(engine::CreatedNode& view)
{
    Node* node = view.get();
    return node && isPanelOpen(*node);
}

} // namespace

std::vector<std::pair<engine::CreatedNode, bool>> studylevel_view_control::dailyQueueViews()
{
    std::vector<std::pair<engine::CreatedNode, bool>> views;
    for (const QString& name : dailyQueue)
        views.emplace_back(engine::CreatedNode(name), queueHolders.contains(name));
    return views;
}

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
    for (auto& [popup, holds] : m_dailyQueue) {
        Node* node = popup.get(); // one that has not been created is closed
        if (!node)
            continue;
        if (!holds)
            node->setOpacity(oneInFront ? 0 : 1);
        oneInFront = oneInFront || node->isVisible();
    }
}

void studylevel_view_control::settleDailyViews()
{
    // However a view goes, by its buttons, by the back key or because it could not be loaded, the quiz may follow.
    const auto settle = [](bool& touched, engine::CreatedNode& view, bool onItsWay) {
        touched = touched || (!onItsWay && !isOpen(view));
    };
    settle(isCheerupPopupTouched, m_cheerUp, false);
    settle(isCalrendarPopupTouched, m_calendar, m_calendarOpening.isRunning());
    Node* news = m_newsDetail.get();
    settle(isNewsPopupTouched, m_newsDetail, news && news->get<news_detail>().isLoading());
}

void studylevel_view_control::onUpdate(double frameTime)
{
    queueDailyPopups();
    settleDailyViews();

    constexpr double secondsBeforeQuiz = 5;
    if (!hasDailyQuiz() || isOpenedTodayQuiz || isClickedTodayQuizButton || isAutoQuizAsked)
        return;
    // Nothing opens over what the learner has open: the quiz comes five seconds after the screen is clear.
    if (!isScreenClear() || isPanelOpen("LoadingView"))
        firstOpenTodayElapseTime = 0;
    else if (isCheerupPopupTouched && isCalrendarPopupTouched && isNewsPopupTouched)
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
    after(pressDelay, [this] {
        if (dailyQuizMayOpen())
            TodayQuiz_Start(true);
    });
}

bool studylevel_view_control::isScreenClear() const
{
    const Node* front = frontPanel(); // the quiz itself, while it is on its way
    return (!front || front == findCreatedSceneNode("TodayQuizView")) && !pressUnderWay() &&
           !mainHeader().isTopMenuOpen();
}

bool studylevel_view_control::dailyQuizMayOpen()
{
    // What the learner opened meanwhile comes first.
    if (isScreenClear())
        return true;
    isAutoQuizAsked = false;
    firstOpenTodayElapseTime = 0;
    return false;
}

void studylevel_view_control::TodayQuiz_Start(bool unasked)
{
    // The learner asked for nothing: a quiz that cannot be had is told once a day, and later visits try in silence.
    const bool toldToday = unasked && CommonUtility::GetTodayQuizFailureTold() == todayStamp();
    if (!toldToday)
        showLoading();
    sceneNode("TodayQuizView").get<today_quiz_control>().GetTodayQuizDataServer(toldToday, unasked);
}

} // namespace velmora
