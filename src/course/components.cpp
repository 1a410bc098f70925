/*
 * Makes the components of the course known to the engine's registry, each under a text name. It
 * covers the step player, the stage list and its details, the quiz results, the review popups and
 * the cheering views. Nothing is created here; the function only fills the registry it is handed.
 */
#include "course/components.h"

#include "course/cheer/cheer_up.h"
#include "course/cheer/myprofile_setup.h"
#include "course/cheer/stage_complete_control.h"
#include "course/player/interstitial_control.h"
#include "course/player/page_strip.h"
#include "course/player/slide_layout_resize.h"
#include "course/player/slide_load_control.h"
#include "course/player/swipes.h"
#include "course/results/quiz_result_control.h"
#include "course/results/quiz_result_view_control.h"
#include "course/review_popups.h"
#include "course/stages/layouts.h"
#include "course/stages/stage_detail_view.h"
#include "course/stages/stage_load_control.h"
#include "course/stages/step_slide_effect.h"
#include "course/stages/step_top_view.h"
#include "engine/component.h"

namespace velmora {

// The names are plain strings that repeat the class names, so renaming a class does not change its
// string along with it. A new component needs its header above and a line here; the lines are
// sorted with capitals first.
void registerCourseComponents(engine::ComponentRegistry& registry)
{
    registry.add<InterstitialControl>("InterstitialControl");
    registry.add<PageStrip>("PageStrip");
    registry.add<WindowReviewPopup1Control>("WindowReviewPopup1Control");
    registry.add<WindowReviewPopup2Control>("WindowReviewPopup2Control");
    registry.add<WindowReviewPopup3Control>("WindowReviewPopup3Control");
    registry.add<WindowReviewPopup4Control>("WindowReviewPopup4Control");
    registry.add<leveltopview_layout_resize>("leveltopview_layout_resize");
    // study_cheerup_control looks this one up on its own node, so the two belong on the same node.
    registry.add<myprofile_setup>("myprofile_setup");
    registry.add<quiz_result_control>("quiz_result_control");
    registry.add<quiz_result_view_control>("quiz_result_view_control");
    registry.add<slide_info>("slide_info");
    registry.add<slide_layout_resize>("slide_layout_resize");
    registry.add<slide_load_control>("slide_load_control");
    registry.add<slide_scrollview_move>("slide_scrollview_move");
    registry.add<slide_slide_effect>("slide_slide_effect");
    // One type serves both the plain and the bonus view of a completed stage.
    registry.add<stage_complete_control>("stage_complete_control");
    registry.add<stage_detail_view>("stage_detail_view");
    registry.add<stage_load_control>("stage_load_control");
    registry.add<stagedetailview_layout_resize>("stagedetailview_layout_resize");
    registry.add<step_slide_effect>("step_slide_effect");
    registry.add<step_top_view>("step_top_view");
    registry.add<step_view_layout_resize>("step_view_layout_resize");
    registry.add<study_cheerup_control>("study_cheerup_control");
    registry.add<study_cheerup_control2>("study_cheerup_control2");
}

} // namespace velmora
