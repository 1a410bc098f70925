#include "course/components.h"

#include "engine/component.h"

namespace velmora {

void registerCourseComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
