/*
 * Runs the main screen: it loads the levels, hands them to the road, opens the daily popups on a
 * first visit and decides what the back key does. MAIN_ACCESS_YN ties these steps together: it
 * stands at "N" until GetDataRetreive has drawn a list, and the steps meant for the first visit
 * must ask before that.
 */
#include "main/studylevel_view_control.h"

#include "core/app_const.h"
#include "core/dates.h"
#include "core/server.h"
#include "core/sound.h"
#include "core/stored_values.h"
#include "course/level_list.h"
#include "main/header/header_menu_control.h"
#include "main/road/level_road.h"
#include "main/today_quiz_control.h"
#include "widgets/blinkers.h"
#include "widgets/bottom_menu.h"

#include <QCoreApplication>

namespace velmora {
namespace {

bool isNewUser()
{
    return CommonUtility::GetNewUser() == "Y";
}

void Application_Quit()
{
    QCoreApplication::quit();
}

bool isFirstVisit()
{
    return AppConst::MAIN_ACCESS_YN == "N";
}

} // namespace

studylevel_view_control& mainScreen()
{
    return sceneNode("SceneControl").get<studylevel_view_control>();
}

void studylevel_view_control::onCreate()
{
    EXPOSE(onClick_btnContinue);
    EXPOSE(onClick_btnEveryStudy);
    EXPOSE(OnClick_TodayQuiz);
    EXPOSE(OnClick_Coin);
    EXPOSE(OnClick_News);
    EXPOSE(OnClick_ItemBox);
    EXPOSE(OnClick_LoginLogCalendar);
    EXPOSE(OnClick_Question);
    EXPOSE(OnClick_Board);
    EXPOSE(OnClick_btnSetting);
    EXPOSE(OnClick_btnBook);
    EXPOSE(OnClick_Blog);
    EXPOSE(OnClick_Line);
    SetDragThreshold();
}

void studylevel_view_control::onStart()
{
    showLoading();
    // Once a restart is under way, neither the music nor a load may start here.
    if (restartIfIdle())
        return;
    MainSound::MainSound_Play();
    GetData_List(); // a fresh list is drawn at once, and the visit then no longer counts as the first

    // A new user gets the hint from GetDataRetreive instead of the daily popups.
    if (isNewUser()) {
        logEvent("enter_new_user");
    } else {
        if (isFirstVisit())
            openDailyPopups();
        // Compared with today's stamp, so a quiz popup of an earlier day does not count as opened.
        isOpenedTodayQuiz = CommonUtility::GetTodayQuizPopupTime() == todayStamp();
    }
    logEvent("enter_main");
}

void studylevel_view_control::GetData_List()
{
    loadLevels(*this, [this](const Rows& levels) { GetDataRetreive(levels); });
}

void studylevel_view_control::GetDataRetreive(const Rows& levels)
{
    node("LevelRoad").get<level_road_control>().showLevels(levels, [this](const Row& level) {
        onClick_btnEnterLevel(level);
    });
    // The loading sign from onStart goes only after the slots are filled.
    hideLoading();

    Node& hint = node("NewuserView");
    // Hint and blinking are set both ways, so a later list also takes them back once the user is
    // no longer new.
    isNewUser() ? placePanel(hint) : hidePanel(hint);
    hint.get<BlinkEffect>().isBlinkStart = isNewUser();

    // Must stand before the line that sets "Y", or isFirstVisit() would be false here.
    if (isFirstVisit())
        node("BottomMenu").get<bottom_menu_control>().SetNewIcon();
    AppConst::MAIN_ACCESS_YN = "Y";
}

void studylevel_view_control::onBackWithNothingOpen()
{
    // Back first closes an open top menu and ends there; the question about quitting comes only
    // when the menu was closed already.
    if (mainHeader().closeTopMenu())
        return;
    askYesNo(*this, {tr("041"), tr("Q011")}, Application_Quit);
}

} // namespace velmora
