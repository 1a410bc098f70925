/*
 * Declares the registration call for the slide components, with the registry only
 * forward-declared.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerSlidesComponents(engine::ComponentRegistry& registry);

} // namespace velmora
