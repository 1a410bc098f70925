/*
 * Turns taps on the bottom menu into calls of the list's callback, the editor or the help panel. A
 * tab tap does not mark the tab itself: the list answers the callback by calling SetActiveMenu,
 * which sets the marks and places the bar. The derived menus supply the editor, the help panel and
 * the process-wide flag for news, which is held by reference.
 */
#include "board/menus.h"

#include "board/board_editors.h"
#include "board/question_write.h"
#include "core/app_const.h"
#include "core/user_change.h"
#include "widgets/banner.h"
#include "widgets/blinkers.h"
#include "widgets/bottom_menu.h"

namespace velmora {

ListMenu& ListMenu::current()
{
    return sceneNode("BottomMenu").get<ListMenu>();
}

void ListMenu::onCreate()
{
    EXPOSE(OnClick_btnHome);
    EXPOSE(OnClick_btnMyPage);
    EXPOSE(OnClick_btnWrite);
    EXPOSE(OnClick_btnHelp);
    onUserChange(*this, [this] { refreshMarks(); });
    whenAdsAreHidden(*this, [this] { placeTabBar(node(), false); });
}

void ListMenu::SetActiveMenu(const QString& menu_name)
{
    for (const char* item : {"btnHome", "btnMyPage", "btnWrite", "btnHelp"})
        markTab(node(item), menu_name == item);
    refreshMarks();
    placeTabBar(node(), !adsHidden());
}

void ListMenu::refreshMarks()
{
    const bool hasNew = m_newOnOwnTab == "1";
    Node& mark = node("NewIcon");
    mark.setShown(hasNew);
    mark.get<BlinkEffect>().isBlinkStart = hasNew;
}

void ListMenu::OnClick_btnHome(Node& item)
{
    pressThen(item, [this] { m_showTab(false); });
}

void ListMenu::OnClick_btnMyPage(Node& item)
{
    pressThen(item, [this] {
        // Cleared before the callback, because the list calls SetActiveMenu in turn and
        // refreshMarks then reads this flag. In the other order the "NewIcon" would go on blinking
        // on the tab just opened.
        m_newOnOwnTab = "0";
        m_showTab(true);
    });
}

void ListMenu::OnClick_btnWrite(Node& item)
{
    pressThen(item, [this] { openEditor(); });
}

void ListMenu::OnClick_btnHelp(Node& item)
{
    pressThen(item, [this] {
        Node& help = sceneNode(m_helpPanel);
        help.child("WindowsMessage2Text")
            .setText(tr(m_helpPanel + "_WindowsMessage2Text").replace("???", QString::number(AppConst::QUESTION_COIN)));
        placePanel(help);
    });
}

board_menu_control::board_menu_control() : ListMenu(AppConst::NEW_BOARD_REPLY, "WindowBoardHelp") {}

void board_menu_control::openEditor()
{
    sceneNode("BoardDetailView").get<BoardWrite>().WriteInit();
}

question_menu_control::question_menu_control() : ListMenu(AppConst::NEW_QUESTION_ANSWER, "WindowQuestioneHelp") {}

void question_menu_control::refreshMarks()
{
    // The base part handles the mark for news. As the method is virtual, the free mark follows
    // both a user change and each SetActiveMenu.
    ListMenu::refreshMarks();
    node("FreeImage").setShown(asksForFree());
}

void question_menu_control::openEditor()
{
    sceneNode("QuestionDetailView").get<QuestionWrite>().WriteInit();
}

} // namespace velmora
