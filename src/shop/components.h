/*
 * Declares the shop's registration call; a forward declaration of the registry is enough.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerShopComponents(engine::ComponentRegistry& registry);

} // namespace velmora
