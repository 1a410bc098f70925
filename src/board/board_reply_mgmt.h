#pragma once

#include "board/board_editors.h"
#include "board/entry_list.h"

namespace velmora {

using BoardReplyRecord = Row;

void showReplyCount(Node& postRow, const Row& post);

/// The replies of one post, on the node "CommentGroup" of its row. It makes the row as tall as they need.
class BoardReplyMgmt : public EntryList {
public:
    BoardReplyMgmt();

    /// The reply block of a post's row. It is made on first use, closed, because most rows never need one. It keeps
    /// the handle on the post's record, and sets the reply count there when the replies change.
    static BoardReplyMgmt& of(Node& postRow, const PagedList::RecordHandle& post);

    QString postId() const { return m_post->text("user_board_seq"); }
    /// For the reply editor.
    BoardReplyWrite::Thread thread();

    /// Shows the replies, from the cache while that is fresh.
    void GetBoardReplyData_List();
    void close();

private:
    /// After a reply was saved or deleted: takes over the server's new count and opens on the first page again.
    void GetData_Reload(const QString& replyCount);

    void fetch(int page, OnAnswer onAnswer) override;
    void fillRow(Node& row, const BoardReplyRecord& reply) override;
    void listDrawn(std::optional<int> fetchedPage) override;

    Node& postRow() const { return *node().parentNode(); }
    void setOpen(bool open);
    void fitHeights();

    PagedList::RecordHandle m_post;
    qreal BoardObject_original_height = 0;
    QDateTime SERVER_LAST_GETTIME_BOARD_REPLY;
};

} // namespace velmora
