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
                  .analyticsEvent = "enter_board",
                  .panels = {"NickNameEditView", "BoardDetailView", "WindowBoardHelp", "BoardReplyDetailView",
                             "UserProfileView"}})
{
}

void BoardMgmt::onCreate()
{
    ListScreen::onCreate();
    EXPOSE(OnClick_Question);
}

void BoardMgmt::fillRow(Node& row, const Row& post)
{
    showReplyCount(row, post);
    offerVote(row, post, {Vote::Good, "/board/update/good", "board"});
    offerVote(row, post, {Vote::Bad, "/board/update/bad", "bad_board"});
    offer(row.child("btnEdit"), isOwnEntry(post),
          [post] { sceneNode("BoardDetailView").get<BoardWrite>().PopupBoardDetailShow(post); });

    const auto replies = [&row, post]() -> BoardReplyMgmt& { return BoardReplyMgmt::of(row, post); };
    onTap(row.child("btnDetail"), [replies] { replies().open(); });
    onTap(row.child("btnHidden"), [replies] { replies().close(); });
    onTap(row.child("btnBoardReplyWrite"), [replies] { BoardReplyWrite::current().WriteInit(replies()); });
}

} // namespace velmora
