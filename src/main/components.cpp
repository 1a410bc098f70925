#include "main/components.h"

#include "engine/component.h"
#include "main/today_quiz_control.h"

namespace velmora {

void registerMainComponents(engine::ComponentRegistry& registry)
{
    registry.add<today_quiz_control>("today_quiz_control");
}

} // namespace velmora
