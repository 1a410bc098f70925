/*
 * Shows the replies to one post inside that post's row and keeps the row's height in step with
 * them. Opening the block requests the first page when the last fetch is too old; once rows are
 * drawn, listDrawn() records the time and fits the heights. A saved or deleted reply comes back
 * through the callback from thread(), which stores the new count, ages the cache and opens the
 * list again.
 */
#include "board/board_reply_mgmt.h"

#include "core/app_const.h"
#include "core/dates.h"

namespace velmora {

void showReplyCount(Node& postRow, const Row& post)
{
    postRow.child("reply_count").setText(tr("058") + ": " + post.text("reply_count"));
}

BoardReplyMgmt::BoardReplyMgmt()
    : EntryList({.container = "BoardReplyParent",
                 .rowTemplate = "BoardReplyRow",
                 .idField = "user_board_reply_seq",
                 .textField = "reply_detail",
                 .textNode = "board_reply_detail",
                 .dateField = "reply_date",
                 .dateNode = "board_reply_date",
                 .voteTitleId = "059"})
{
}

BoardReplyMgmt& BoardReplyMgmt::of(Node& postRow, const PagedList::RecordHandle& post)
{
    if (Node* group = postRow.find("CommentGroup"))
        return group->get<BoardReplyMgmt>();

    constexpr qreal tuckedUnderPost = 5;
    auto& replies = instantiate("CommentGroup", postRow).get<BoardReplyMgmt>();
    replies.m_post = post;
    // Must be read before fitHeights() first stretches the row, since each later height is this
    // one plus the room for replies.
    replies.BoardObject_original_height = postRow.height();
    replies.node().setPosY(tuckedUnderPost - postRow.height());
    replies.node().toBack();
    return replies;
}

BoardReplyWrite::Thread BoardReplyMgmt::thread()
{
    return {postId(), guard([this](const Answer& answer) { GetData_Reload(answer.data().text("reply_count")); })};
}

void BoardReplyMgmt::GetBoardReplyData_List()
{
    setOpen(true);
    if (isOlderThan(SERVER_LAST_GETTIME_BOARD_REPLY, AppConst::SERVER_IDLE_MMINITUES))
        requestPage(0);
}

void BoardReplyMgmt::close()
{
    setOpen(false);
}

void BoardReplyMgmt::GetData_Reload(const QString& replyCount)
{
    m_post.set("reply_count", replyCount);
    showReplyCount(postRow(), *m_post);
    // Dates the last fetch a day back, so that the age check in the next call takes the rows for
    // outdated.
    SERVER_LAST_GETTIME_BOARD_REPLY = oneDayBack();
    GetBoardReplyData_List();
}

void BoardReplyMgmt::setOpen(bool open)
{
    node().setShown(open);
    postRow().child("btnDetail").setShown(!open);
    postRow().child("btnHidden").setShown(open);
    fitHeights();
}

void BoardReplyMgmt::fetch(int page, OnAnswer onAnswer)
{
    request(*this, "/v2/boardreply/get/list",
            Body().text("user_board_seq", postId()).text("paging", QString::number(page)).signedIn(),
            std::move(onAnswer));
}

void BoardReplyMgmt::fillRow(Node& row, const BoardReplyRecord& reply)
{
    constexpr qreal innerReplyPictureY = -180;
    const bool inner = reply.text("reply_type") == "R";
    row.child("ReplyImage").setShown(inner);
    row.child("ReplyReplyBackImage").setShown(inner);
    if (inner)
        row.child("ProfileImage").setPosY(innerReplyPictureY);

    offerVote(row, reply, {Vote::Good, "/reply/update/good", "reply"});
    offerVote(row, reply, {Vote::Bad, "/reply/update/bad", "bad_reply"});
    offer(row.child("btnEdit"), isOwnEntry(reply),
          [this, reply] { BoardReplyWrite::current().PopupBoardDetailShow(thread(), reply); });
    // Answers go one level deep: a reply of type "R" offers no answer button, and neither does the
    // learner's own reply.
    offer(row.child("btnReplyWrite"), !inner && !isOwnEntry(reply),
          [this, reply] { BoardReplyWrite::current().WriteInit(thread(), reply); });

    Node& deleteButton = row.child("btnDelete");
    // Here the right to delete belongs to the owner of the post, not to the author of the reply,
    // and it stops at the operator's replies.
    deleteButton.setShown(isOwnEntry(*m_post) && !isOperatorsEntry(reply));
    deleteButton.onRelease([this, reply](Node&) { BoardReplyWrite::current().OnClick_Delete(thread(), reply); });
}

void BoardReplyMgmt::listDrawn(std::optional<int> fetchedPage)
{
    // A redraw from the cache, such as after a vote, must not make old rows count as fresh.
    if (fetchedPage)
        SERVER_LAST_GETTIME_BOARD_REPLY = engine::now();
    node().setActive(true); // until the first answer there is nothing to show
    node("NoReplies").setShown(list().rows().empty());
    fitHeights();
}

void BoardReplyMgmt::fitHeights()
{
    constexpr qreal emptyGroup = 600, emptyRoom = 650, groupHeading = 140, groupMargin = 160;
    Node& container = node("BoardReplyParent");
    // The container's height is read just below, so the new rows have to be laid out first.
    container.layoutNow();
    const bool empty = list().rows().empty();
    node().setHeight(empty ? emptyGroup : container.height() + groupHeading);
    const qreal room = empty ? emptyRoom : node().height() + groupMargin;
    // With a closed height of 500 and replies 300 tall, the block gets 440, the room is 600 and
    // the row becomes 1100. Without replies the room is 650, which gives 1150. Closed, the row
    // returns to 500.
    postRow().setHeight(BoardObject_original_height + (node().isShown() ? room : 0));
}

} // namespace velmora
