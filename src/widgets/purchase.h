#pragma once

#include "core/prelude.h"
#include "core/row.h"

namespace velmora {

/// Something that coins can buy.
struct ShopItem {
    /// From a row of the server.
    static ShopItem of(const Row& row)
    {
        return {row.text("item_seq"), row.text("item_name"), row.number("cash_amount")};
    }

    QString seq;
    QString name;
    int price = 0;
};

/// Buys the item, and tells the learner only of a failure. After a success `bought` runs and the user is reloaded, so
/// the screens hear of it through `onUserChange`. The loading view stands in front until then.
void BuyGameItem(Component& owner, const QString& item_seq, std::function<void()> bought = {});

/// Shows the offer in "WindowBuyItemPopUp". If the learner agrees, buys it and also announces a success.
void offerPurchase(Component& owner, const ShopItem& offer);

} // namespace velmora
