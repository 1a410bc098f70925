/*
 * Declares the call that registers the widgets' components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerWidgetsComponents(engine::ComponentRegistry& registry);

} // namespace velmora
