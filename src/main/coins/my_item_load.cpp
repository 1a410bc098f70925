/*
 * Draws two lists in one pop-up, bought items and coin changes, through the same steps. A Tab
 * bundles what differs: the name, the server path, the cache, its fetch time and the method that
 * draws the rows. open draws from a fresh cache or fetches first, and draw replaces whatever the
 * pop-up held. The caches live outside the class, so they outlast the pop-up.
 */
#include "main/coins/my_item_load.h"

#include "core/account.h"
#include "core/app_const.h"
#include "core/dates.h"
#include "core/stored_values.h"

namespace velmora {
namespace {

// A list older than this is fetched again when its tab is opened.
constexpr double listLifeMinutes = 10;
constexpr QColor idleTabColor(140, 140, 140);

/// Without a value until the signed-in user's list has been fetched.
using CachedList = WipedWithAccount<std::optional<Rows>>;
CachedList Server_MyItem_Data_Dictionay_Cache, Server_Yopjon_Log_Data_Dictionay_Cache;

QString inCoins(const QString& amount)
{
    return withUnit(amount, "012");
}

// A name of 15 characters stays whole; one of 16 becomes its first 15 and three dots.
QString shortened(const QString& name)
{
    constexpr int longest = 15;
    return name.size() > longest ? name.left(longest) + "..." : name;
}

QString createDate(const Row& row)
{
    return formatMinutes(parseDateTime(row.text("create_date")));
}

} // namespace

struct my_item_load::Tab {
    QString name;
    QString path;
    // References, so that an answer writes to the shared cache and time even when it arrives after
    // the Tab passed to open is gone.
    CachedList& rows;
    QDateTime& fetchTime;
    void (my_item_load::*drawRows)(const Rows&);
};

void my_item_load::onCreate()
{
    EXPOSE(GetMyItemData_load);
    EXPOSE(GetYopjon_LogData_load);
    EXPOSE(OnClick_Close);
}

void my_item_load::GetMyItemData_load(Node& tab)
{
    playPress(tab);
    GetMyItemData_Open();
}

void my_item_load::GetMyItemData_Open()
{
    open({"MyItemTab", "/user/get/items", Server_MyItem_Data_Dictionay_Cache, AppConst::SERVER_LAST_GETTIME_MY_ITEM,
          &my_item_load::GetMyItemDataRetreive});
}

void my_item_load::GetYopjon_LogData_load(Node& tab)
{
    playPress(tab);
    GetYopjon_LogData_Open();
}

void my_item_load::GetYopjon_LogData_Open()
{
    open({"YopjonLogTab", "/user/get/yopjonlog", Server_Yopjon_Log_Data_Dictionay_Cache,
          AppConst::SERVER_LAST_GETTIME_YOPJON_LOG, &my_item_load::GetYopjon_LogDataRetreive});
}

void my_item_load::OnClick_Close()
{
    hidePanel(node());
    // draw opens this notice as a panel of its own, so it is closed on its own too.
    hidePanel(node("NodataFound"));
}

void my_item_load::open(const Tab& tab)
{
    m_wantedTab = tab.name;
    // A fetched list without rows has a value as well, so it is not asked for again until it is
    // too old.
    if (tab.rows->has_value() && !isOlderThan(tab.fetchTime, listLifeMinutes)) {
        draw(tab);
        return;
    }
    // The tab is captured by copy, as the caller's is a temporary. If the other tab is opened
    // before the answer, the list is stored and stamped but not drawn.
    loadList(*this, tab.path, Body().user().signedIn(), [this, tab](const Answer& answer) {
        *tab.rows = answer.rows();
        tab.fetchTime = engine::now();
        if (m_wantedTab == tab.name)
            draw(tab);
    });
}

void my_item_load::draw(const Tab& tab)
{
    for (Node* button : node("Tabs").childNodes()) {
        const bool active = button->name() == tab.name;
        button->setColor(active ? Theme::white : idleTabColor);
        button->get<Label>().setColor(active ? Theme::red : Theme::white);
    }
    const Rows rows = tab.rows->value_or(Rows());
    node("Rows").destroyChildren();
    (this->*tab.drawRows)(rows);
    node().get<ScrollView>().scrollToTop();
    // Decided by the list, not by the rows drawn: a coin history without changes shows its balance
    // row and the notice.
    rows.empty() ? showPanel(node("NodataFound")) : hidePanel(node("NodataFound"));
}

void my_item_load::GetMyItemDataRetreive(const Rows& items)
{
    for (const Row& item : items) {
        Node& row = instantiate("OwnedItemRow", node("Rows"));
        // Two amounts of 300 and 20 are shown as 320. The cast comes before the sum, so the
        // addition is not left to a narrower integer type.
        const qint64 price = qint64(item.number("use_pay_amount")) + item.number("use_free_amount");
        row.child("item_name").setText(shortened(item.text("item_name")));
        row.child("create_date").setText(createDate(item));
        row.child("coin_quantity").setText(inCoins(QString::number(price)));
    }
}

void my_item_load::GetYopjon_LogDataRetreive(const Rows& changes)
{
    // The balance comes from the stored user data at each draw, not from the cached list.
    instantiate("CoinBalanceRow", node("Rows")).setText(tr("040") + "：" + inCoins(CommonUtility::GetUserTotalCoin()));
    for (const Row& change : changes) {
        Node& row = instantiate("CoinHistoryRow", node("Rows"));
        row.child("remark").setText(change.text("remark"));
        row.child("create_date").setText(createDate(change));
        row.child("change_amount").setText(inCoins(change.text("change_amount")));
        row.child("change_amount").setColor(change.number("change_amount") < 0 ? Theme::red : Theme::success);
    }
}

} // namespace velmora
