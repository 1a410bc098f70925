#include "slides/components.h"

#include "engine/component.h"
#include "slides/text_pages.h"

namespace velmora {

void registerSlidesComponents(engine::ComponentRegistry& registry)
{
    registry.add<slide_template1_play>("slide_template1_play");
    registry.add<slide_template10_play>("slide_template10_play");
}

} // namespace velmora
