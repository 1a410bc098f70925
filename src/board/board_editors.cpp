/*
 * Drives the two panels in which posts and replies are written. Opening a panel fixes the entry it
 * works on; saving checks the typed text, builds the request body and hands both question and
 * change to confirm(), which sends nothing before a "yes". A new entry travels under the id "0",
 * and the question asked depends on it. After a change the post panel informs the scene's list
 * through editedList(), while the reply panel runs the reload callback of its thread.
 */
#include "board/board_editors.h"

namespace velmora {
namespace {

constexpr int maxTextLength = 1000;

// Looks the list up only when the answer arrives, so the pending change holds no pointer to it.
void GetData_Reload(const Answer& /*answer*/)
{
    editedList().entriesChanged();
}

} // namespace

BoardWrite::BoardWrite() : Editor("BoardDetail", maxTextLength, [this] { OnClick_BoardDelete(); }) {}

void BoardWrite::onCreate()
{
    EXPOSE(OnClick_BoardWrite);
    EXPOSE(onClick_PopupBoardwWriteHidden);
}

void BoardWrite::PopupBoardDetailShow(const Row& post)
{
    open(post.text("user_board_seq"), post.text("board_detail"));
}

void BoardWrite::OnClick_BoardWrite()
{
    const auto text = checkedText("010");
    if (!text)
        return;
    const Body body = Body().text("user_board_seq", entryId()).user().text("board_detail", *text);
    confirm({tr("010"), tr(isNew() ? "Q017" : "Q016")}, {"/board/update/info", body, "010", GetData_Reload});
}

void BoardWrite::OnClick_BoardDelete()
{
    const Body body = Body().text("user_board_seq", entryId()).user();
    confirm({tr("015"), tr("Q018")}, {"/board/delete/info", body, "015", GetData_Reload});
}

void BoardWrite::onClick_PopupBoardwWriteHidden(Node& button)
{
    // Closing without a change is reported to the list as well, which the reply panel does not do.
    close(button, [] { editedList().editorClosed(); });
}

// The lambda reads the thread and the entry id when the delete button is used, so it acts on the
// entry opened last, not on the empty values present at construction.
BoardReplyWrite::BoardReplyWrite()
    : Editor("BoardDetail", maxTextLength, [this] { OnClick_BoardDelete(m_thread, entryId()); })
{
}

BoardReplyWrite& BoardReplyWrite::current()
{
    return sceneNode("BoardReplyDetailView").get<BoardReplyWrite>();
}

void BoardReplyWrite::onCreate()
{
    EXPOSE(OnClick_BoardReplyWrite);
    EXPOSE(onClick_PopupBoardwWriteHidden);
}

void BoardReplyWrite::WriteInit(const Thread& thread, const std::optional<Row>& answered)
{
    m_thread = thread;
    reply_type = answered ? "R" : "B";
    // Without an answered reply an empty row stands in; what it yields is not sent, because type
    // "B" sends "0" as the parent.
    parent_board_reply_seq = answered.value_or(Row()).text("user_board_reply_seq");
    openEmpty();
}

void BoardReplyWrite::PopupBoardDetailShow(const Thread& thread, const Row& reply)
{
    m_thread = thread;
    reply_type = reply.text("reply_type");
    parent_board_reply_seq = reply.text("user_board_reply_seq");
    open(reply.text("user_board_reply_seq"), reply.text("reply_detail"));
}

void BoardReplyWrite::OnClick_BoardReplyWrite()
{
    const auto text = checkedText("058");
    if (!text)
        return;
    // An answer to the post goes out with type "B" and parent "0"; an answer to reply 42 goes out
    // with "R" and "42".
    const Body body = Body()
                          .text("user_board_reply_seq", entryId())
                          .text("user_board_seq", m_thread.postId)
                          .user()
                          .text("reply_type", reply_type)
                          .text("parent_board_reply_seq", reply_type == "B" ? "0" : parent_board_reply_seq)
                          .text("reply_detail", *text);
    confirm({tr("058"), tr(isNew() ? "Q020" : "Q019")}, {"/v2/boardreply/update/info", body, "058", m_thread.reload});
}

void BoardReplyWrite::OnClick_Delete(const Thread& thread, const Row& reply)
{
    // Takes both ids from the arguments, so a delete started from a row leaves the thread and
    // entry stored in the panel untouched.
    OnClick_BoardDelete(thread, reply.text("user_board_reply_seq"));
}

void BoardReplyWrite::OnClick_BoardDelete(const Thread& thread, const QString& replyId)
{
    const Body body = Body().text("user_board_reply_seq", replyId).text("user_board_seq", thread.postId).user();
    confirm({tr("058"), tr("Q018")}, {"/boardreply/delete/info", body, "058", thread.reload});
}

} // namespace velmora
