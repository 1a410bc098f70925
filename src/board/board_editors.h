#pragma once

#include "board/editor.h"

namespace velmora {

/// The post editor "BoardDetailView".
class BoardWrite : public Editor {
public:
    BoardWrite();

    void WriteInit() { openEmpty(); }
    void PopupBoardDetailShow(const Row& post);

private:
    void onCreate() override;
    void OnClick_BoardWrite();
    void OnClick_BoardDelete();
    void onClick_PopupBoardwWriteHidden(Node& button);
};

/// The reply editor "BoardReplyDetailView". It works on one post's replies at a time, and reloads them after a change.
class BoardReplyWrite : public Editor {
public:
    /// The post whose replies change, and what shows them again after a change. Its row may be gone by the time the
    /// server answers.
    struct Thread {
        QString postId;
        OnAnswer reload;
    };

    BoardReplyWrite();

    /// The one of the active scene.
    static BoardReplyWrite& current();

    /// A new reply to the post, or to the reply `answered`.
    void WriteInit(const Thread& thread, const std::optional<Row>& answered = {});
    void PopupBoardDetailShow(const Thread& thread, const Row& reply);
    /// Asks to delete a reply without opening the panel.
    void OnClick_Delete(const Thread& thread, const Row& reply);

private:
    void onCreate() override;
    void OnClick_BoardReplyWrite();
    void OnClick_BoardDelete(const Thread& thread, const QString& replyId);
    void onClick_PopupBoardwWriteHidden(Node& button) { close(button); }

    Thread m_thread;
    /// "B" answers the post, "R" another reply.
    QString reply_type;
    /// For type "R": the reply that a new one answers, or an edited one's own id.
    QString parent_board_reply_seq;
};

} // namespace velmora
