#pragma once

#include "core/prelude.h"

namespace velmora {

/// Something that coins can buy.
struct ShopItem {
    QString seq;
    QString name;
    int price = 0;
};

/// Shows the offer in "WindowBuyItemPopUp". If the learner agrees, buys it and says how that went; `bought` runs
/// after a success, unless `owner` is gone by then.
void offerPurchase(Component& owner, const ShopItem& offer, std::function<void()> bought);

} // namespace velmora
