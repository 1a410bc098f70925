#pragma once

#include "core/prelude.h"
#include "widgets/touch_utility.h"

/// The two ways in which a finger turns a page of the step player.
namespace velmora {

/// On "SlideTopView": a swipe anywhere, while the player allows swiping.
class slide_slide_effect : public Component {
public:
    /// Moves by one page, however many readers report the gesture that is under way.
    void turnPage(Swipe swipe);

private:
    void onUpdate(double frameTime) override;

    SwipeReader m_swipes;
    int m_lastGesture = -1;
};

/// On a page's scroll area: a sideways drag, also while swiping is off.
class slide_scrollview_move : public Component {
    void onCreate() override { node().onDragEnd(OnEndDrag); }
    static void OnEndDrag(const engine::Drag& drag);
};

} // namespace velmora
