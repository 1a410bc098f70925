/*
 * Declares the registration of the core components; the registry is only forward-declared, since a
 * reference needs no more.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerCoreComponents(engine::ComponentRegistry& registry);

} // namespace velmora
