#include "quizzes/components.h"

#include "engine/component.h"

namespace velmora {

void registerQuizzesComponents([[maybe_unused]] engine::ComponentRegistry& registry) {}

} // namespace velmora
