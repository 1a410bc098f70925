#pragma once

namespace engine {
class ComponentRegistry;
}

namespace velmora {

void registerStartupComponents(engine::ComponentRegistry& registry);

} // namespace velmora
