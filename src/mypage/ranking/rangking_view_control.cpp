/*
 * Shows seven rankings through a single list. A tap, or the start of the scene, selects a tab,
 * colours the buttons and, after the press delay, draws from the tab's cache or asks the server
 * first. Accepted and refused answers both end in GetRangkingDataRetreive, which draws only if
 * m_selected still points to that tab.
 */
#include "mypage/ranking/rangking_view_control.h"

#include "core/app_const.h"
#include "core/user_change.h"
#include "mypage/ranking/ranking_row.h"
#include "widgets/banner.h"

namespace velmora {
namespace {

constexpr QColor idleTab(16, 16, 16);

struct ListFrame {
    qreal y, height, heightWithoutAds;
};
// The VIP tab has no own row above the list, so its list starts 150 higher and is taller: 1400
// against 1250 with ads, 1520 against 1400 without.
constexpr ListFrame belowOwnRow{-300, 1250, 1400}, vipFrame{-150, 1400, 1520};

} // namespace

void rangking_view_control::onCreate()
{
    EXPOSE(OnClick_Back);
    EXPOSE(OnClick_Help);
    EXPOSE(GetRangkingData1_List);
    EXPOSE(GetRangkingData2_List);
    EXPOSE(GetRangkingData3_List);
    EXPOSE(GetRangkingData4_List);
    EXPOSE(GetRangkingData5_List);
    EXPOSE(GetRangkingData6_List);
    EXPOSE(GetRangkingData7_List);
}

void rangking_view_control::onStart()
{
    SetDragThreshold();
    showLoading();
    // The scene opens on the VIP tab, found by its kind and not by its place. The result is
    // dereferenced unchecked, so the table must keep such an entry.
    start(GetRangkingData_List_Start(&*std::ranges::find_if(rankingTabs(), &RankingTab::isVip)));
    // The callback dereferences m_selected, which is null until the task above has run its first
    // step.
    onUserChange(*this, [this] { showOwnRow(*m_selected); });
    logEvent("enter_rangking");
}

Node& rangking_view_control::buttonOf(const RankingTab& tab) const
{
    // The number comes from the entry's place in the table, so the third entry gives
    // "RangkingButton3". `tab` must be an element of that table; the subtraction means nothing for
    // a copy.
    return node("RangkingButton" + QString::number(&tab - rankingTabs().data() + 1));
}

void rangking_view_control::GetRangkingData_List(int number, Node& button)
{
    playPress(button);
    start(GetRangkingData_List_Start(&rankingTabs()[number - 1]));
}

Task rangking_view_control::GetRangkingData_List_Start(const RankingTab* tab)
{
    // Selection and colours change before the delay, so the tap is answered at once and an older
    // answer still on its way is already outdated.
    m_selected = tab;
    for (const RankingTab& other : rankingTabs())
        buttonOf(other).child("Icon").setColor(&other == tab ? Theme::amber : idleTab);

    co_await seconds(pressDelay);
    if (tab->IsNeedDataFromServer())
        GetRangkingDataServer(*tab);
    else
        GetRangkingDataRetreive(*tab);
}

void rangking_view_control::GetRangkingDataServer(const RankingTab& tab)
{
    showLoading();
    const auto RangkingDataLoadCallBack = [this, &tab](const Answer& answer) {
        // Rows are stored even if the learner has moved on, so coming back to this tab can draw
        // them without a new request.
        tab.SetRangkingData(answer);
        GetRangkingDataRetreive(tab);
    };
    // What is left of this ranking, even nothing, is truer than the rows of the tab before.
    const auto refused = [this, &tab](const Answer&) { GetRangkingDataRetreive(tab); };
    loadList(*this, tab.path, tab.requestBody(), RangkingDataLoadCallBack, refused);
}

void rangking_view_control::GetRangkingDataRetreive(const RankingTab& tab)
{
    // If tab 2 is tapped and then tab 5 before the answer for 2, those rows stay in the cache of
    // 2. Nothing is drawn, and the loading cover is left to tab 5.
    if (&tab != m_selected)
        return;

    showOwnRow(tab);
    node("crown_back").setShown(tab.isVip());

    Node& list = node("RangkingParent");
    list.destroyChildren();
    for (const Row& entry : *tab.cache)
        addRankingRow(*this, list, tab, entry);
    if (tab.cache->empty())
        placePanel("NodataFound");
    else
        hidePanel("NodataFound");

    placeList(tab);
    hideLoading();
}

void rangking_view_control::showOwnRow(const RankingTab& tab)
{
    Node& ownRow = node("MyRangkingItem");
    ownRow.setShown(!tab.isVip());
    if (!tab.isVip())
        ownRow.get<my_rangking_view>().SetMyRangking(tab);
}

void rangking_view_control::placeList(const RankingTab& tab)
{
    const ListFrame& frame = tab.isVip() ? vipFrame : belowOwnRow;
    auto& view = node("ScrollView").get<ScrollView>();
    view.setPos(0, frame.y);
    // With newPlusPosition at 50 and ads hidden, the VIP list is 2 * 50 + 1520 = 1620 high.
    view.setHeight(2 * AppConst::newPlusPosition + (adsHidden() ? frame.heightWithoutAds : frame.height));
    view.scrollToTop();
}

void rangking_view_control::OnClick_Back(Node& button)
{
    pressThen(button, [] { loadScene("5_main"); });
}

void rangking_view_control::OnClick_Help(Node& button)
{
    pressThen(button, [] { placePanel("WindowRankingHelp"); });
}

} // namespace velmora
