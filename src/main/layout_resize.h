#pragma once

#include "main/road/level_road.h"
#include "widgets/screen_fit.h"

namespace velmora {

/// Fits the main screen to a tall phone. Its widths follow the viewport, and the promotion banner places itself.
class main_layout_resize : public Component {
    void onStart() override
    {
        fitToScreen(node(), {{.names = {"HeaderMenu"}, .up = 1},
                             {.names = {"LevelScrollView"}, .taller = 2},
                             {.names = {"btnContinue", "RoadFoot"}, .up = -1}});
    }
    void onUpdate(double /*frameTime*/) override
    {
        // The tab bar finds its place when it starts, after this.
        if (!std::exchange(m_roadPlaced, true))
            keepLevelNamesInSight(node());
    }

    bool m_roadPlaced = false;
};

/// The same for the news list and the news detail.
class news_layout_resize : public Component {
    void onStart() override
    {
        fitToScreen(node(), {{.names = {"HeaderbackImage"}, .up = 1},
                             {.names = {"NoticeScrollView"}, .up = 1, .taller = 2},
                             {.names = {"Footer"}, .up = -1}});
    }
};

} // namespace velmora
