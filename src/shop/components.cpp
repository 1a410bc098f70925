/*
 * Enters the shop's two components in the given registry, each under its class name.
 */
#include "shop/components.h"

#include "shop/cash_item_load.h"
#include "shop/rewarded_video.h"

namespace velmora {

void registerShopComponents(engine::ComponentRegistry& registry)
{
    registry.add<RewardedVideo>("RewardedVideo");
    registry.add<cash_item_load>("cash_item_load");
}

} // namespace velmora
