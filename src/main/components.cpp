#include "main/components.h"

#include "engine/component.h"

namespace velmora {

void registerMainComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
