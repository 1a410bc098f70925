#include "course/components.h"

#include "course/review_popups.h"
#include "engine/component.h"

namespace velmora {

void registerCourseComponents(engine::ComponentRegistry& registry)
{
    registry.add<WindowReviewPopup1Control>("WindowReviewPopup1Control");
    registry.add<WindowReviewPopup2Control>("WindowReviewPopup2Control");
    registry.add<WindowReviewPopup3Control>("WindowReviewPopup3Control");
    registry.add<WindowReviewPopup4Control>("WindowReviewPopup4Control");
}

} // namespace velmora
