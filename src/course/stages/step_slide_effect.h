#pragma once

#include "core/prelude.h"
#include "widgets/touch_utility.h"

namespace velmora {

/// On "StageDetailView": keeps one of the step cards centred, and turns to its neighbours at a swipe.
class step_slide_effect : public Component {
public:
    void Next_Move_Step() { centre(current_step + 1); }
    void Pre_Move_Step() { centre(current_step - 1); }
    /// Slides the row to this card, or to the nearest one that there is.
    void centre(int index);
    /// Where the card of this index belongs now.
    QPointF placeOf(int index) const;

    int current_step = 0;

private:
    void onUpdate(double frameTime) override;

    SwipeReader m_swipes;
};

} // namespace velmora
