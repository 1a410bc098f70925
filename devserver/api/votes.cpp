/*
 * Records votes on posts, replies and answered questions. Each handler names a Subject and a Vote,
 * and cast() does the rest: it checks whose row it is, stores the vote and raises good_count for a
 * good one. The row in votes decides whether somebody has voted before; good_count is only a
 * running total.
 */
#include "api/handlers.h"

namespace devserver::api {
namespace {

/// A table of things that take votes, and the name of its id.
struct Subject {
    // Both names are used to build SQL or to look up fields, and table is also stored with each
    // vote, so they must be the real names in the database.
    const char* table;
    const char* key;
};

constexpr Subject post{"posts", "user_board_seq"};
constexpr Subject reply{"replies", "user_board_reply_seq"};
constexpr Subject question{"questions", "user_question_seq"};

// The value is bound as its number, Bad as 0 and Good as 1, so changing the order would change the
// meaning of stored votes.
enum class Vote { Bad, Good };

Json cast(const Call& call, const Subject& subject, Vote vote)
{
    Database& db = call.world.db;
    const Json row = call.existingRow(subject.table, subject.key);
    if (row["user_seq"] == call.user)
        throw Refusal::forbidden("no votes for oneself");
    if (vote == Vote::Bad && row["user_seq"] == operatorUser)
        throw Refusal::forbidden("no votes against the operator");
    // An ignored INSERT changes no row, so change() returns false for a repeated vote. That stops
    // the request before good_count could be raised twice.
    if (!db.change("INSERT OR IGNORE INTO votes VALUES (?, ?, ?, ?)", call.user, subject.table, row[subject.key], vote))
        throw Refusal::code("-1", "already voted");
    // A bad vote is stored but moves no counter.
    if (vote == Vote::Good) {
        db.change(std::string("UPDATE ") + subject.table + " SET good_count = good_count + 1 WHERE rowid = ?",
                  row[subject.key]);
    }
    return ok();
}

} // namespace

Json likePost(const Call& call)
{
    return cast(call, post, Vote::Good);
}

Json dislikePost(const Call& call)
{
    return cast(call, post, Vote::Bad);
}

Json likeReply(const Call& call)
{
    return cast(call, reply, Vote::Good);
}

Json dislikeReply(const Call& call)
{
    return cast(call, reply, Vote::Bad);
}

Json likeAnswer(const Call& call)
{
    const Json row = call.existingRow(question.table, question.key);
    // The null test is needed because JSON null sorts before any string and would pass the date
    // comparison. The dates compare as text, which works because their format has a fixed width.
    if (row["question_open_yn"] != "Y" || row["answer_date"].is_null() || row["answer_date"] > timeText(call.now))
        throw Refusal::forbidden("there is no public answer");
    return cast(call, question, Vote::Good);
}

} // namespace devserver::api
