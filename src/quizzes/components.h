/*
 * Declares the function that adds the quiz components to a given registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerQuizzesComponents(engine::ComponentRegistry& registry);

} // namespace velmora
