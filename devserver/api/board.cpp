/*
 * Serves the message board: pages of posts and replies, and the saving and deleting of both. One
 * handler creates and edits, with an id of 0 meaning a new entry. Edits and deletions first load
 * the stored row, so a missing row or a wrong author is refused before the statement runs. Changes
 * to replies answer with the fresh reply count of the post.
 */
#include "api/handlers.h"

#include "world/standings.h"

namespace devserver::api {
namespace {

constexpr int rowsPerPage = 10;
constexpr std::size_t maxTextLength = 1000;
// These names serve both as request fields and as column names, because ownRow and existingRow use
// one key for both.
constexpr const char* postKey = "user_board_seq";
constexpr const char* replyKey = "user_board_reply_seq";

Json replyCount(const Call& call, const Json& post)
{
    const auto count = call.world.db.number("SELECT COUNT(*) FROM replies WHERE user_board_seq = ?", post);
    return ok({{"reply_count", std::to_string(count)}});
}

/// Null for a reply to the post itself. Replies nest one level deep.
Json parentOfNewReply(const Call& call, const Json& post)
{
    if (call.oneOf("reply_type", {"B", "R"}) == "B")
        return nullptr;
    const Id parent = call.number("parent_board_reply_seq");
    // The parent must belong to the same post and have no parent itself. If reply 12 already
    // answers reply 10, an answer to 12 is refused, while another answer to 10 is accepted.
    if (!call.world.db.number(
            "SELECT 1 FROM replies WHERE user_board_reply_seq = ? AND user_board_seq = ? AND parent IS NULL", parent,
            post))
        throw Refusal::notFound();
    return parent;
}

} // namespace

Json posts(const Call& call)
{
    // Counting a column of the joined table gives 0 for a post without replies, where COUNT(*)
    // would give 1. An author filter of 0 matches all posts, and 5 matches only those of user 5.
    Json rows = call.world.db.rows(R"(
        SELECT p.*, COUNT(r.user_seq) AS reply_count, IFNULL(MAX(user_board_reply_seq), 0) AS reply_latest
        FROM posts p LEFT JOIN replies r USING (user_board_seq)
        WHERE ? IN (0, p.user_seq) GROUP BY user_board_seq ORDER BY user_board_seq DESC LIMIT ? OFFSET ?)",
                                   call.authorFilter(), rowsPerPage, call.pageStart(rowsPerPage));
    return ok(Standings(call.world, call.now).withAuthors(std::move(rows)));
}

Json savePost(const Call& call)
{
    Database& db = call.world.db;
    const std::string text = call.text("board_detail", maxTextLength);
    if (call.number(postKey) == 0)
        db.insert("INSERT INTO posts VALUES (NULL, ?, ?, ?, 0)", call.user, text, timeText(call.now));
    else
        db.change("UPDATE posts SET board_detail = ? WHERE user_board_seq = ?", text,
                  call.ownRow("posts", postKey)[postKey]);
    return ok();
}

Json deletePost(const Call& call)
{
    call.world.db.change("DELETE FROM posts WHERE user_board_seq = ?", call.ownRow("posts", postKey)[postKey]);
    return ok();
}

// Sorting by the parent's id, or the own id when there is none, keeps threads together: replies 3,
// 4 and 5, with 5 answering 3, come out as 3, 5, 4.
Json replies(const Call& call)
{
    // The app draws them as they come, so each inner reply follows the one it answers.
    Json rows = call.world.db.rows(R"(
        SELECT user_board_reply_seq, user_board_seq, user_seq, reply_detail, reply_date, good_count,
               IFNULL(parent, 0) AS parent_board_reply_seq, IIF(parent IS NULL, 'B', 'R') AS reply_type
        FROM replies WHERE user_board_seq = ?
        ORDER BY IFNULL(parent, user_board_reply_seq), user_board_reply_seq LIMIT ? OFFSET ?)",
                                   call.number(postKey), rowsPerPage, call.pageStart(rowsPerPage));
    return ok(Standings(call.world, call.now).withAuthors(std::move(rows)));
}

Json saveReply(const Call& call)
{
    Database& db = call.world.db;
    const std::string text = call.text("reply_detail", maxTextLength);
    if (call.number(replyKey) != 0) {
        const Json reply = call.ownRow("replies", replyKey);
        db.change("UPDATE replies SET reply_detail = ? WHERE user_board_reply_seq = ?", text, reply[replyKey]);
        // The post id comes from the stored reply, so the count is right whatever post the request
        // names.
        return replyCount(call, reply[postKey]);
    }
    const Json post = call.existingRow("posts", postKey)[postKey];
    db.insert("INSERT INTO replies VALUES (NULL, ?, ?, ?, ?, ?, 0)", post, parentOfNewReply(call, post), call.user,
              text, timeText(call.now));
    return replyCount(call, post);
}

Json deleteReply(const Call& call)
{
    Database& db = call.world.db;
    const Json reply = call.existingRow("replies", replyKey);
    const bool ownsPost = db.number("SELECT user_seq FROM posts WHERE user_board_seq = ?", reply[postKey]) == call.user;
    // The writer may delete a reply, and so may the owner of the post it stands under, except when
    // operatorUser wrote it.
    if (reply["user_seq"] != call.user && (!ownsPost || reply["user_seq"] == operatorUser))
        throw Refusal::forbidden("somebody else wrote this");
    db.change("DELETE FROM replies WHERE user_board_reply_seq = ?", reply[replyKey]);
    return replyCount(call, reply[postKey]);
}

} // namespace devserver::api
