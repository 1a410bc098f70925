/*
 * Enters the core's component types in the engine's registry, each under a string equal to its
 * class name; renaming a class does not change that string.
 */
#include "core/components.h"

#include "core/rotate_effect.h"
#include "core/self_check_control.h"
#include "core/sound.h"
#include "core/ui_language_control.h"

namespace velmora {

void registerCoreComponents(engine::ComponentRegistry& registry)
{
    registry.add<MainSound>("MainSound");
    registry.add<RotateEffect>("RotateEffect");
    registry.add<self_check_control>("self_check_control");
    registry.add<ui_language_control>("ui_language_control");
}

} // namespace velmora
