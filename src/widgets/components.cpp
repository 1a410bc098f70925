#include "widgets/components.h"

#include "engine/component.h"

namespace velmora {

void registerWidgetsComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
