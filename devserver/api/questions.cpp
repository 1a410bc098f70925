/*
 * Lists, saves and deletes the questions that users put to the operator. A new question is paid
 * for first and then stored together with its stock answer and an answer_date in the future.
 * Nothing delivers the answer later: listing and editing compare answer_date with the time of the
 * call and treat the answer as absent until then.
 */
#include "api/handlers.h"

#include <algorithm>

#include "world/standings.h"
#include "world/wallet.h"

namespace devserver::api {
namespace {

constexpr int rowsPerPage = 10;
constexpr std::size_t maxTextLength = 2000;
constexpr int worstFreeRank = 3;
constexpr const char* questionKey = "user_question_seq";

/// Nobody plays the operator here, so a stock answer arrives by itself after this long.
constexpr std::chrono::hours answerDelay(1);

// One ground is enough: a subscription, a stage count that reaches the catalog's total, or a rank
// of 3 or less for the day, week or month.
bool asksForFree(const Call& call)
{
    const Json profile = Standings(call.world, call.now).of(call.user);
    const auto isAtTop = [&](const Ranking& each) { return profile.at(each.rank) <= worstFreeRank; };
    return Wallet(call).isSubscribed() ||
           profile.at(ranking::stages.value) >= call.world.catalog.appInfo.at("total_stage_count") ||
           std::ranges::any_of(std::array{ranking::day, ranking::week, ranking::month}, isAtTop);
}

// Returns only if the question may be stored. The free ticket needs a right to it, the paid one
// goes through the wallet, and another item_seq is refused as malformed.
void payForQuestion(const Call& call)
{
    const Catalog& catalog = call.world.catalog;
    const Id ticket = call.number("item_seq");
    if (ticket == item::freeQuestion) {
        if (!asksForFree(call))
            throw Refusal::code("-1", "no right to a free question");
    } else if (ticket != item::paidQuestion) {
        throw Refusal::malformed("item_seq");
    } else if (!Wallet(call).buy({ticket, catalog.texts.at("question"), catalog.appInfo.at("question_coin")})) {
        throw Refusal::code("-2", "not enough coins");
    }
}

} // namespace

// Author 0 selects everybody's questions; hidden ones appear only to the user who asked them. With
// an answer due at 11:00:00, a call at 10:59:59 gets status '1' and blank answer fields, and a
// call at 11:00:00 gets '3' and the text.
Json questions(const Call& call)
{
    Database& db = call.world.db;
    const Id author = call.authorFilter();
    Json rows = db.rows(R"(
        SELECT user_question_seq, user_seq, question_detail, question_date, question_open_yn, good_count,
               answer_viewed, IIF(answer_date <= ?1, '3', '1') AS question_status,
               IIF(answer_date <= ?1, answer_context, '') AS answer_context,
               IIF(answer_date <= ?1, answer_date, '') AS answer_date
        FROM questions WHERE ?2 IN (0, user_seq) AND (question_open_yn = 'Y' OR user_seq = ?3)
        ORDER BY user_question_seq DESC LIMIT ?4 OFFSET ?5)",
                        timeText(call.now), author, call.user, rowsPerPage, call.pageStart(rowsPerPage));
    // This must follow the SELECT, so that the returned rows still show answer_viewed as it was
    // before this call.
    db.change("UPDATE questions SET answer_viewed = 'Y' WHERE user_seq = ? AND answer_date <= ?", author,
              timeText(call.now));
    return ok(Standings(call.world, call.now).withAuthors(std::move(rows)));
}

// A user_question_seq of 0 asks for a new question, which has to be paid for; another value edits
// that row without payment.
Json saveQuestion(const Call& call)
{
    Database& db = call.world.db;
    const std::string text = call.text("question_detail", maxTextLength);
    const std::string isOpen = call.oneOf("question_open_yn", {"Y", "N"});
    if (call.number(questionKey) == 0) {
        payForQuestion(call);
        db.insert("INSERT INTO questions VALUES (NULL, ?, ?, ?, ?, ?, ?, 'N', 0)", call.user, text, timeText(call.now),
                  isOpen, call.world.catalog.texts.at("stock_answer"), timeText(call.now + answerDelay));
    } else {
        // An answered question can still be hidden or shown, but keeps the text that was answered.
        db.change(R"(
            UPDATE questions SET question_open_yn = ?, question_detail = IIF(answer_date <= ?, question_detail, ?)
            WHERE user_question_seq = ?)",
                  isOpen, timeText(call.now), text, call.ownRow("questions", questionKey)[questionKey]);
    }
    return ok();
}

// The statement filters by id alone, so holding it to the caller's own questions is left to
// ownRow.
Json deleteQuestion(const Call& call)
{
    call.world.db.change("DELETE FROM questions WHERE user_question_seq = ?",
                         call.ownRow("questions", questionKey)[questionKey]);
    return ok();
}

} // namespace devserver::api
