#pragma once

#include "core/prelude.h"
#include "widgets/touch_utility.h"

namespace velmora {

/// Pages through the character views of "ProfileSetupView" by swipes.
class profile_slide_effect : public Component {
public:
    bool profile_slide_effect_start = false;

    /// The views, character 1 first.
    std::vector<Node*> views() const { return node().findTagged("ActiveSlide"); }
    /// Puts the first character in the centre at once.
    void rewind();

private:
    void onUpdate(double frameTime) override;
    void Next_Move_Profie() { glideTo(current_profile + 1); }
    void Pre_Move_profile() { glideTo(current_profile - 1); }
    /// Does nothing beyond either end.
    void glideTo(int character);

    SwipeReader m_swipes;
    int current_profile = 1;
};

} // namespace velmora
