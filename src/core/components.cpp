#include "core/components.h"

#include "engine/component.h"

namespace velmora {

void registerCoreComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
