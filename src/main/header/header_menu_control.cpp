/*
 * Fills the header from the stored user values and the app's constants, and moves the top menu in
 * and out. User details are written at the start and again on each user change, while the ticker
 * is set up at the start only. One flag holds the menu's state: a tap flips it at once and moves
 * the block after the press, whereas closeTopMenu() clears it and moves the block right away.
 */
#include "main/header/header_menu_control.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "core/user_change.h"
#include "main/notices/news_detail.h"
#include "platform/services.h"
#include "widgets/blinkers.h"

namespace velmora {

header_menu_control& mainHeader()
{
    return sceneNode("HeaderMenu").get<header_menu_control>();
}

void header_menu_control::onCreate()
{
    EXPOSE(onClick_TopMenuView);
    EXPOSE(closeTopMenu);
    // A reload of the user may come after the header has been drawn, when one before it failed.
    onUserChange(*this, [this] { SetUserInfo(); });
}

void header_menu_control::onStart()
{
    SetUserInfo();
    SetHeaderMenu();
}

void header_menu_control::SetUserInfo()
{
    node("btnCoin").setText(groupDigits(CommonUtility::GetUserTotalCoin().toDouble()));
    if (!AppConst::isProduction())
        node("UserName").setText(CommonUtility::GetUserName());

    node("btnQuestion").setShown(AppConst::QUESTION_OPEN_YN == "Y");
    // The same value sets both the icon and its blinking, so a later call also stops a mark that
    // is no longer due.
    const bool answered = AppConst::NEW_QUESTION_ANSWER == "1";
    Node& mark = node("btnQuestion/NewIcon");
    mark.setShown(answered);
    mark.get<BlinkEffect>().isBlinkStart = answered;

    constexpr qreal menuHeight = 1050, menuHeightWithLinks = 1150;
    const bool hasLinks = AppConst::isJapanese();
    node("btnBlog").setShown(hasLinks);
    node("btnLine").setShown(hasLinks);
    node("TopMenuBackImage").setHeight(hasLinks ? menuHeightWithLinks : menuHeight);
}

void header_menu_control::SetHeaderMenu()
{
    // "TEXT", or "TEXT#NEWS" for a line that opens a news item.
    const QStringList parts = AppConst::TICKER_MESSAGE.split('#');
    Node& ticker = node("TickerText");
    ticker.setShown(!AppConst::TICKER_MESSAGE.isEmpty());
    // Splitting an empty message still gives one empty part, so first() is valid here.
    ticker.setText(parts.first());
    // "Sale#12" shows "Sale" and opens item 12. The handler takes its own copy of the number,
    // because the parts end with this method.
    if (parts.size() > 1)
        ticker.onRelease([this, news = parts[1]](Node& pressed) { onClick_NewsDetailView(news, pressed); });
}

void header_menu_control::onClick_NewsDetailView(const QString& news_seq, Node& ticker)
{
    logEvent("ticker_click");
    // The number is copied, as the step runs after the press. Blanks and leading zeros go: " 012 "
    // opens "12", while "12a" opens nothing.
    pressThen(ticker, [news_seq] {
        bool isNumber = false;
        if (const int number = news_seq.trimmed().toInt(&isNumber); isNumber)
            openNews(QString::number(number), news_detail::OpenedByTap);
    });
}

void header_menu_control::onClick_TopMenuView(Node& button)
{
    logEvent("topmenu_click");
    IsTopMenuClicked = !IsTopMenuClicked;
    // placeTopMenu() reads the flag only when it runs, so a closeTopMenu() during the press keeps
    // the menu closed.
    pressThen(button, [this] { placeTopMenu(); });
}

bool header_menu_control::closeTopMenu()
{
    // The state before the call is returned, which tells the back key whether closing the menu has
    // used it up.
    const bool wasOpen = std::exchange(IsTopMenuClicked, false);
    placeTopMenu();
    return wasOpen;
}

void header_menu_control::placeTopMenu()
{
    // A closed menu is not hidden but moved far to the left, at the same height.
    constexpr QPointF open(-150, -150), closed(-20000, -150);
    node("TopMenuBlock").setPos(IsTopMenuClicked ? open : closed);
}

void version_text::onStart()
{
    node().setText("Ver." + platform::services().device->applicationVersion());
}

} // namespace velmora
