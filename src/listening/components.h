/*
 * Declares the function that adds the listening components to a registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerListeningComponents(engine::ComponentRegistry& registry);

} // namespace velmora
