#pragma once

#include "core/prelude.h"

namespace velmora {

/// Something that coins can buy.
struct ShopItem {
    QString seq;
    QString name;
    int price = 0;
};

/// Shows the offer in "WindowBuyItemPopUp". If the learner agrees, buys it and says how that went. After a success
/// the user is reloaded, so the screens hear of it through `onUserChange`.
void offerPurchase(Component& owner, const ShopItem& offer);

} // namespace velmora
