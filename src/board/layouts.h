#pragma once

#include "widgets/screen_fit.h"

namespace velmora {

/// Fits the panel of a list to a tall screen.
class ListLayout : public Component {
    void onStart() override
    {
        fitToScreen(node(), {{.names = {"HeaderbackImage"}, .up = 1}, {.names = {"ScrollView"}, .up = 1, .taller = 2}});
    }
};

/// Fits the panel of an editor to a tall screen.
class EditorLayout : public Component {
    void onStart() override
    {
        fitToScreen(node(), {{.names = {"HeaderbackImage", "BoardWriter", "QuestionWriter", "WriteTitle"}, .up = 1},
                             {.names = {"BoardDetail", "QuestionDetail"}, .taller = 2},
                             {.names = {"EditorFooter"}, .up = -1}});
    }
};

using boardlist_layout_resize = ListLayout;
using questionlist_layout_resize = ListLayout;
using board_detail_layout_resize = EditorLayout;
using board_reply_layout_resize = EditorLayout;
using question_detail_layout_resize = EditorLayout;

} // namespace velmora
