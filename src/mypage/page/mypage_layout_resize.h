#pragma once

#include "widgets/screen_fit.h"

namespace velmora {

/// On each panel of the personal page. On a tall screen it moves the head up and the foot down, and grows the list
/// between. A header's title and buttons move with it.
class mypage_layout_resize : public Component {
    void onStart() override
    {
        fitToScreen(node(),
                    {{.names = {"HeaderbackImage", "Form"}, .up = 1},
                     {.names = {"ScrollView"}, .up = 1, .taller = 2},
                     {.names = {"btnSave", "btnPage1", "btnPage2", "btnPage3", "btnPage4", "btnPage5"}, .up = -1}});
    }
};

} // namespace velmora
