// Where the buttons of the main screen lead.
#include "core/edition.h"
#include "core/stored_values.h"
#include "course/level_list.h"
#include "main/coins/my_item_load.h"
#include "main/header/header_menu_control.h"
#include "main/notices/news_view_control.h"
#include "main/studylevel_view_control.h"

namespace velmora {

void studylevel_view_control::onClick_btnEnterLevel(const Row& level)
{
    // An empty row names no level, so neither the stored level nor the scene changes.
    if (level.isEmpty())
        return;
    // Another level must not continue in a stage of the last one.
    if (Row::parse(CommonUtility::GetEnterLevelInfo()).text("level_seq") != level.text("level_seq"))
        CommonUtility::SetEnterStageInfo("");
    logEvent("enter_study_" + level.text("level_name"));
    // The stored level may be replaced only now, since the comparison above needs the last one.
    // onClick_btnContinue reads it back later.
    CommonUtility::SetEnterLevelInfo(level.toJson());
    start(Study_Start());
}

// Lets the press be seen for pressDelay before the loading sign and the change of scene.
Task studylevel_view_control::Study_Start()
{
    co_await seconds(pressDelay);
    showLoading();
    loadScene("6_study");
}

void studylevel_view_control::onClick_btnContinue(Node& button)
{
    playPress(button);
    logEvent("enter_hikitsuki_gakushu");
    // Set before the level is entered, because that starts the change of scene.
    CommonUtility::SetEnterAutoContinue("Y");
    const Row last = Row::parse(CommonUtility::GetEnterLevelInfo());
    // A stored level is compared with itself in onClick_btnEnterLevel, so its stage info is kept
    // and the study can go on there. Without one, the first level is entered.
    onClick_btnEnterLevel(last.isEmpty() ? cachedLevel(firstLevel) : last);
}

void studylevel_view_control::onClick_btnEveryStudy(Node& button)
{
    playPress(button);
    // This takes the same path as a level on the road: the daily level becomes the stored one, and
    // the stage info of a different last level is cleared.
    onClick_btnEnterLevel(cachedLevel(dailyLevel));
    logEvent("enter_everyday_velmora");
}

void studylevel_view_control::OnClick_TodayQuiz(Node& button)
{
    // Set at the tap itself, so it already holds while the press is still running.
    isClickedTodayQuizButton = true;
    pressThen(button, [this] { TodayQuiz_Start(); });
}

// The common path of the menu and header buttons: the press plays, the top menu closes, and only
// then does the action run, so a panel does not open with the menu still out. The action is moved
// into the step because that runs after this method may have returned.
void studylevel_view_control::choose(Node& button, std::function<void()> action)
{
    pressThen(button, [action = std::move(action)] {
        mainHeader().closeTopMenu();
        action();
    });
}

void studylevel_view_control::OnClick_Coin(Node& button)
{
    choose(button, [] { showPanel("WindowCoinPopUp"); });
}

void studylevel_view_control::OnClick_News(Node& button)
{
    logEvent("enter_osirase");
    choose(button, [] {
        Node& list = sceneNode("NewsListView");
        // The list starts again from its first page at each opening. The request goes out before
        // the panel moves in, so the rows may arrive during or after the move.
        list.get<news_view_control>().GetData_List();
        MoveActionMgmt::StartMoveToAppear(list);
    });
}

void studylevel_view_control::OnClick_ItemBox(Node& button)
{
    choose(button, [] {
        Node& popup = sceneNode("WindowMyItemPopUp");
        popup.get<my_item_load>().GetYopjon_LogData_Open();
        MoveActionMgmt::StartMoveToAppear(popup);
    });
}

void studylevel_view_control::OnClick_LoginLogCalendar(Node& button)
{
    // Logged at the tap, ahead of the press and the closing of the menu.
    logEvent("enter_calendar");
    choose(button, [this] { LoginLogCalendar_Start(); });
}

void studylevel_view_control::OnClick_Question(Node& button)
{
    choose(button, [] { loadScene("2_question"); });
}

void studylevel_view_control::OnClick_Board(Node& button)
{
    choose(button, [] { loadScene("10_board"); });
}

void studylevel_view_control::OnClick_btnSetting(Node& button)
{
    logEvent("enter_setting");
    choose(button, [] {
        // Has to be stored before loadScene, so that it is in place when the next scene starts.
        CommonUtility::SetSettingInfoEnter("S");
        loadScene("4_mypage");
    });
}

void studylevel_view_control::OnClick_btnBook(Node& button)
{
    logEvent("enter_bookmark");
    choose(button, [] { loadScene("11_bookmark"); });
}

void studylevel_view_control::OnClick_Blog(Node& button)
{
    choose(button, [] { openUrl(AppConst::GetPage6()); });
}

void studylevel_view_control::OnClick_Line(Node& button)
{
    choose(button, [] { openUrl(AppConst::GetPage5()); });
}

} // namespace velmora
