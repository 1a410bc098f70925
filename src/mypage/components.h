/*
 * Declares the function that enters the my-page components in the registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerMypageComponents(engine::ComponentRegistry& registry);

} // namespace velmora
