#include "startup/components.h"

#include "engine/component.h"

namespace velmora {

void registerStartupComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
