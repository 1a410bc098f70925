/*
 * Builds the rows of the shop list: two fixed items, then the server's records. A shared step
 * creates, places and fills a row and binds its price button; describe() then adds what a server
 * record has beyond that. Positions and the list's height come from one running row count.
 */
#include "shop/shop_rows.h"

#include "core/app_const.h"
#include "core/text.h"
#include "widgets/controller.h"

namespace velmora {
namespace {

constexpr qreal firstRowY = 390, rowPitch = 200, listPadding = 32;
constexpr qreal lonePriceY = 15;
constexpr int badgeItem = 997;

QString coinsText(int coins)
{
    return withUnit(groupDigits(coins), "012");
}

// A missing price hides the three nodes and moves the main price to 15; a present one, even 0,
// shows them and puts it at 0.
void showSecondPrice(Node& row, std::optional<int> price)
{
    for (const char* name : {"cash_amount_sales", "cash_amount_sales_image1", "cash_amount_sales_image2"})
        row.child(name).setShown(price.has_value());
    row.child("cash_amount_sales").setText(price ? coinsText(*price) : QString());
    row.child("cash_amount/cash_amount").setPos(0, price ? 0 : lonePriceY);
}

void describe(Node& row, const Row& record)
{
    const QString remark = record.text("remark");
    const bool isCharacter = remark.contains("CharacterView");
    const bool isBadge = record.number("item_seq") == badgeItem;
    // These rows show a picture and keep the single price that the row was created with. A
    // character remark wins over the badge number.
    if (isCharacter || isBadge)
        row.child("ItemImage").setPicture(isCharacter ? "Character/shop_" + remark : "Item/item_badge");
    else
        showSecondPrice(row, record.number("cash_amount_sales"));
    row.child("remark").setText('(' + (isCharacter ? tr("077") : remark) + ')');
}

} // namespace

// Built anew on each call, so the next drawing picks up a changed price.
ShopItem premiumItem()
{
    return {"777", tr("089"), AppConst::PREMINUM_COIN};
}

ShopItem noAdsItem()
{
    return {"1000", tr("033"), AppConst::NO_ADS_COIN};
}

void drawShopRows(Node& list, const Rows& listed, const BindPriceButton& bind)
{
    Node& parent = list.child("ParentObject");
    parent.destroyChildren();

    int count = 0;
    const auto add = [&](const QString& rowTemplate, const ShopItem& item) -> Node& {
        Node& row = instantiate(rowTemplate, parent);
        // The count rises after use: rows lie at 390, 190, -10 and so on downwards.
        row.setPos(0, firstRowY - rowPitch * count++);
        row.child("item_name").setText(item.name);
        row.child("cash_amount/cash_amount").setText(coinsText(item.price));
        showSecondPrice(row, {});
        bind(row.child("cash_amount"), item);
        return row;
    };
    add("CoinItemPremium", premiumItem());
    add("CoinItemAdmobObject", noAdsItem());
    // The row must exist first, because add() resets the second price that describe() may set.
    for (const Row& record : listed)
        describe(add("GameItemChildObject", ShopItem::of(record)), record);
    // Three server records make five rows, so the height is 200 * 5 + 32 = 1032.
    list.setHeight(rowPitch * count + listPadding);
}

} // namespace velmora
