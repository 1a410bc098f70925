#include "mypage/components.h"

#include "engine/component.h"

namespace velmora {

void registerMypageComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
