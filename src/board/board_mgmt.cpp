/*
 * Sets up the general list screen for posts and gives each row what only posts have: a reply
 * count, votes in both directions, editing and a block of replies. The block is obtained through
 * BoardReplyMgmt::of(), which makes it when first needed, and it works on the same record as the
 * list.
 */
#include "board/board_mgmt.h"

#include "board/board_editors.h"
#include "board/board_reply_mgmt.h"
#include "core/app_const.h"

namespace velmora {

BoardMgmt::BoardMgmt()
    : ListScreen({.container = "BoardParent",
                  .rowTemplate = "BoardPostRow",
                  .idField = "user_board_seq",
                  .textField = "board_detail",
                  .textNode = "board_detail",
                  .dateField = "board_date",
                  .dateNode = "board_date",
                  .textMargin = 50,
                  .voteTitleId = "059"},
                 {.listPath = "/board/get/list",
                  .fetchTime = AppConst::SERVER_LAST_GETTIME_BOARD_LIST,
                  .analyticsEvent = "enter_board"})
{
}

void BoardMgmt::onCreate()
{
    ListScreen::onCreate();
    EXPOSE(OnClick_Question);
}

void BoardMgmt::fillRow(Node& row, const BoardPostRecord& post)
{
    showReplyCount(row, post);
    offerVote(row, post, {Vote::Good, "/board/update/good", "board"});
    offerVote(row, post, {Vote::Bad, "/board/update/bad", "bad_board"});
    offer(row.child("btnEdit"), isOwnEntry(post), [post] { OnClick_EditOpen(post); });
    // The reply handlers keep a handle instead of a copy, because the reply block writes a new
    // reply count back into this record.
    const PagedList::RecordHandle kept(post);
    onTap(row.child("btnDetail"), [&row, kept] { BoardReplyPapulate(row, kept); });
    onTap(row.child("btnHidden"), [&row] { BoardReplyUnPapulate(row); });
    onTap(row.child("btnBoardReplyWrite"), [&row, kept] { OnClick_BoardReplyOpen(row, kept); });
}

void BoardMgmt::BoardReplyPapulate(Node& row, const PagedList::RecordHandle& post)
{
    BoardReplyMgmt::of(row, post).GetBoardReplyData_List();
}

void BoardMgmt::BoardReplyUnPapulate(Node& row)
{
    // Relies on the block being there already: of() has made it before setOpen() shows
    // "btnHidden".
    row.child("CommentGroup").get<BoardReplyMgmt>().close();
}

void BoardMgmt::OnClick_BoardReplyOpen(Node& row, const PagedList::RecordHandle& post)
{
    // This may make the block without opening it; the reload after a saved reply opens it.
    BoardReplyWrite::current().WriteInit(BoardReplyMgmt::of(row, post).thread());
}

void BoardMgmt::OnClick_EditOpen(const BoardPostRecord& post)
{
    sceneNode("BoardDetailView").get<BoardWrite>().PopupBoardDetailShow(post);
}

} // namespace velmora
