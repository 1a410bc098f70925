#pragma once

#include "core/prelude.h"
#include "core/row.h"
#include "widgets/purchase.h"

namespace velmora {

/// The two items that every shop has; their prices come with the application information.
ShopItem premiumItem();
ShopItem noAdsItem();

/// Gives a row's price button its action.
using BindPriceButton = std::function<void(Node& button, const ShopItem& item)>;

/// Replaces the rows in `list`, the content of a scroll view: the two fixed items, then those the server lists.
void drawShopRows(Node& list, const Rows& listed, const BindPriceButton& bind);

} // namespace velmora
