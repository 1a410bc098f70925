#include "course/components.h"

#include "course/results/quiz_result_control.h"
#include "course/results/quiz_result_view_control.h"
#include "course/review_popups.h"
#include "engine/component.h"

namespace velmora {

void registerCourseComponents(engine::ComponentRegistry& registry)
{
    registry.add<WindowReviewPopup1Control>("WindowReviewPopup1Control");
    registry.add<WindowReviewPopup2Control>("WindowReviewPopup2Control");
    registry.add<WindowReviewPopup3Control>("WindowReviewPopup3Control");
    registry.add<WindowReviewPopup4Control>("WindowReviewPopup4Control");
    registry.add<quiz_result_control>("quiz_result_control");
    registry.add<quiz_result_view_control>("quiz_result_view_control");
}

} // namespace velmora
