#include "slides/components.h"

#include "engine/component.h"

namespace velmora {

void registerSlidesComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
