#pragma once

#include "board/list_screen.h"

namespace velmora {

/// The list of posts in the scene "10_board".
class BoardMgmt : public ListScreen {
public:
    BoardMgmt();

private:
    void onCreate() override;
    void fillRow(Node& row, const Row& post) override;
    void OnClick_Question(Node& button) { leaveFor(button, "2_question"); }
};

} // namespace velmora
