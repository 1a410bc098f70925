/*
 * Declares the call that adds the main components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerMainComponents(engine::ComponentRegistry& registry);

} // namespace velmora
