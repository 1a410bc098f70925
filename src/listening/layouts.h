/*
 * Gives each of four components an onStart that passes its own node and a list of ScreenFit rules
 * to fitToScreen. Every list contains growingList and a rule with up = 1 for the header; three
 * also have a rule with up = -1. The classes hold no state and differ in the names they list.
 */
#pragma once

#include "widgets/screen_fit.h"

/// How the four views spread over a tall screen. Titles and buttons ride on their header, scrollbars in their list.
namespace velmora {

// One object shared by all files that include this header; a change here reaches all four views.
inline const ScreenFit growingList{.names = {"ScrollView"}, .up = 1, .taller = 2};

class voicemain_layout_resize : public Component {
    void onStart() override
    {
        fitToScreen(node(), {{.names = {"HeaderBackImage", "LevelDropdown", "checkStageAll"}, .up = 1},
                             growingList,
                             {.names = {"MainVoiceMenu"}, .up = -1}});
    }
};

class voicelist_layout_resize : public Component {
    void onStart() override
    {
        fitToScreen(node(),
                    {{.names = {"HeaderBackImage"}, .up = 1}, growingList, {.names = {"SubVoiceMenu"}, .up = -1}});
    }
};

class movielist_layout_resize : public Component {
    void onStart() override
    {
        fitToScreen(node(), {{.names = {"HeaderBackImage", "LevelDropdown", "MovieMenu"}, .up = 1}, growingList});
    }
};

class moviedetail_layout_resize : public Component {
    void onStart() override
    {
        fitToScreen(node(),
                    {{.names = {"HeaderbackImage"}, .up = 1}, growingList, {.names = {"btnChannnel"}, .up = -1}});
    }
};

} // namespace velmora
