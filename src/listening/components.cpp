#include "listening/components.h"

#include "engine/component.h"

namespace velmora {

void registerListeningComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
