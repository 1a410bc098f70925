/*
 * Declares the post list, whose fillRow() connects the reply and edit buttons to static helpers.
 * They use no list state and work only from the row and the post passed to them.
 */
#pragma once

#include "board/list_screen.h"

namespace velmora {

using BoardPostRecord = Row;

/// The list of posts in the scene "10_board".
class BoardMgmt : public ListScreen {
public:
    BoardMgmt();

private:
    void onCreate() override;
    void fillRow(Node& row, const BoardPostRecord& post) override;

    static void BoardReplyPapulate(Node& row, const PagedList::RecordHandle& post);
    static void BoardReplyUnPapulate(Node& row);
    static void OnClick_BoardReplyOpen(Node& row, const PagedList::RecordHandle& post);
    static void OnClick_EditOpen(const BoardPostRecord& post);
    void OnClick_Question(Node& button) { leaveFor(button, "2_question"); }
};

} // namespace velmora
