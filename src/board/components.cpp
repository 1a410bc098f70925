#include "board/components.h"

#include "engine/component.h"

namespace velmora {

void registerBoardComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
