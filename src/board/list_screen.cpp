/*
 * Decides when the rows on hand may be drawn again and when page 0 must be requested. A tab choice
 * comes in through the menu's callback and passes through showTab, which either redraws or leads
 * to fetch with that tab's parameters. listDrawn stamps the fetch time after a fetched page, while
 * a refused page leaves it as it was. That time is held by reference, so whoever shares the value
 * can age it from outside this screen.
 */
#include "board/list_screen.h"

#include "board/menus.h"
#include "core/app_const.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "mypage/profile/nickname_prompt.h"
#include "widgets/banner.h"

namespace velmora {

void ListScreen::onCreate()
{
    EntryList::onCreate();
    EXPOSE(OnClick_Back);
    SetDragThreshold();
}

void ListScreen::onStart()
{
    constexpr qreal bannerRoom = 120;
    ListMenu::current().onTabChosen(guard([this](bool own) { reloadTab(own ? Mine : Everyone); }));
    reloadTab(Everyone);
    takeBannerRoom(*this, node("ScrollView"), bannerRoom);
    promptForNicknameIfDue(*this);
    logEvent(m_setup.analyticsEvent);
}

void ListScreen::showTab(Tab tab)
{
    // The rows belong to one tab at a time, so a change of tab makes them unusable however fresh
    // they are. The new tab is stored at once because fetch reads m_tab.
    if (std::exchange(m_tab, tab) != tab)
        markStale();
    ListMenu::current().SetActiveMenu(tab == Mine ? "btnMyPage" : "btnHome");
    if (!isOlderThan(m_setup.fetchTime, AppConst::SERVER_IDLE_MMINITUES))
        return redraw();
    showLoading();
    requestPage(0);
}

void ListScreen::markStale()
{
    m_setup.fetchTime = oneDayBack();
}

void ListScreen::entriesChanged()
{
    markStale();
    showTab(Mine);
}

void ListScreen::reloadTab(Tab tab)
{
    markStale();
    showTab(tab);
}

void ListScreen::fetch(int page, OnAnswer onAnswer)
{
    // Everyone's entries are asked for with user number 0 and sort "D", the learner's own with
    // their number and "M".
    const bool mine = m_tab == Mine;
    const Body body = Body()
                          .text("user_seq", QString::number(mine ? CommonUtility::GetUserSeq() : 0))
                          .text("paging", QString::number(page))
                          .text("sort", mine ? "M" : "D")
                          .signedIn();
    loadList(*this, m_setup.listPath, body, onAnswer, onAnswer);
}

void ListScreen::listDrawn(std::optional<int> fetchedPage)
{
    // Without a page number nothing was fetched, so neither the age of the rows nor the scroll
    // position may change.
    if (fetchedPage)
        m_setup.fetchTime = engine::now();
    if (fetchedPage == 0)
        node("ScrollView").get<ScrollView>().scrollToTop();
    if (list().rows().empty())
        placePanel("NodataFound");
    else
        hidePanel("NodataFound");
    hideLoading();
}

void ListScreen::pageRefused(int page)
{
    hideLoading();
    // The rows that stay may be the other tab's, which a later page of this one must not continue.
    if (page == 0)
        list().moreButton().setShown(false);
}

void ListScreen::onBackWithNothingOpen()
{
    if (m_tab == Mine)
        showTab(Everyone);
    else
        loadScene("5_main");
}

void ListScreen::leaveFor(Node& button, const QString& scene)
{
    pressThen(button, [scene] { loadScene(scene); });
}

} // namespace velmora
