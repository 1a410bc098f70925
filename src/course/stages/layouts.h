#pragma once

#include "core/prelude.h"

/// How the stage list and the step cards fit a tall screen. Their widths follow the viewport in the scene.
namespace velmora {

class leveltopview_layout_resize : public Component {
    void onStart() override;
};

class stagedetailview_layout_resize : public Component {
    void onStart() override;
};

/// On a step card.
class step_view_layout_resize : public Component {
public:
    /// The centred card is taller than its neighbours.
    void setCentred(bool centred);
};

} // namespace velmora
