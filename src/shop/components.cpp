#include "shop/components.h"

#include "engine/component.h"

namespace velmora {

void registerShopComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
