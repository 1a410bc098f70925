/*
 * Tests posts, replies, questions and votes between two learners on one server, and the paging of
 * the public lists. The helpers write an entry and then read it back from a list, which yields the
 * row with its id for later requests. Many checks repeat a request as the other learner and then
 * read the list again, to show that a refusal left the data alone.
 */
#include "harness.h"

namespace devserver::test {
namespace {

// Sort "D" lists the entries of all users, "M" the caller's own.
const Json everybody = {{"sort", "D"}, {"paging", "0"}};
const Json mine = {{"sort", "M"}, {"paging", "0"}};
// A user_question_seq of "0" asks for a new question; a real id makes the same request an edit.
const Json newQuestion = {
    {"user_question_seq", "0"}, {"item_seq", "999"}, {"question_detail", "Why?"}, {"question_open_yn", "Y"}};

Json writePost(Learner& author, const std::string& text)
{
    author.data("/board/update/info", {{"user_board_seq", "0"}, {"board_detail", text}});
    // The new post is the first row of the author's own list. Cut down to id and text, it can be
    // sent back as the body of an edit, a vote or a deletion.
    return pick(author.data("/board/get/list", mine).at(0), {"user_board_seq", "board_detail"});
}

Json repliesOf(Learner& reader, const Json& post)
{
    return reader.data("/v2/boardreply/get/list", merged(post, {{"paging", "0"}}));
}

Json writeReply(Learner& author, const Json& post, const std::string& text, const Json& parent = 0)
{
    // Without a parent the reply is type "B" and hangs on the post itself; with one it is type "R"
    // and hangs on that reply.
    author.data("/v2/boardreply/update/info", merged(post, {{"user_board_reply_seq", "0"},
                                                            {"reply_type", parent == 0 ? "B" : "R"},
                                                            {"parent_board_reply_seq", parent},
                                                            {"reply_detail", text}}));
    // The reply is found by its text on the first page, so the text must be unique within the post
    // and the post must stay under a page of replies.
    return pick(rowWhere(repliesOf(author, post), "reply_detail", text), {"user_board_reply_seq", "reply_detail"});
}

TEST(Community, OnlyTheAuthorEditsOrDeletes)
{
    Server server;
    Learner author(server);
    Learner other(server, "device-2");
    // Quotes, a line break, a percent sign and Korean must come back unchanged, as text and not as
    // part of a query or format.
    const std::string awkward = "'); DROP TABLE posts; -- 안녕\n%s";
    const Json post = writePost(author, awkward);
    EXPECT_EQ(post["board_detail"], awkward);
    const Json reply = writeReply(author, post, "Reply");
    author.data("/question/update/info", newQuestion);
    // An edit sends the full question, so the new id is laid over the original request.
    const Json question = merged(newQuestion, pick(author.data("/question/get/list", mine)[0], {"user_question_seq"}));

    // The order matters: the reply is handled before its post, because its list is read through
    // that post. The rows are references, so they must outlive the table.
    const struct {
        const char* edit;
        const char* remove;
        const Json& row;
        const char* textKey;
        std::function<Json()> list;
    } cases[] = {
        {"/question/update/info", "/question/delete/info", question, "question_detail",
         [&] { return author.data("/question/get/list", mine); }},
        {"/v2/boardreply/update/info", "/boardreply/delete/info", reply, "reply_detail",
         [&] { return repliesOf(author, post); }},
        {"/board/update/info", "/board/delete/info", post, "board_detail",
         [&] { return author.data("/board/get/list", mine); }},
    };
    for (const auto& [edit, remove, row, textKey, list] : cases) {
        SCOPED_TRACE(edit);
        const Json edited = merged(row, {{textKey, "Edited"}});
        EXPECT_EQ(other.post(edit, edited)["status"], 403);
        EXPECT_EQ(other.post(remove, row)["status"], 403);
        // Both refused requests must have left the row as it was before the author's own edit and
        // deletion are tried.
        EXPECT_EQ(list().at(0)[textKey], row[textKey]);

        author.data(edit, edited);
        EXPECT_EQ(list().at(0)[textKey], "Edited");
        author.data(remove, row);
        EXPECT_TRUE(list().empty());
    }
}

TEST(Community, RepliesComeInThreadsThatThePostsAuthorMayClear)
{
    Server server;
    Learner author(server);
    Learner guest(server, "device-2");
    const Json post = writePost(author, "Post");
    const Json first = writeReply(guest, post, "first");
    writeReply(guest, post, "second");
    const Json inner = writeReply(author, post, "inner", first["user_board_reply_seq"]);
    // Replies go two levels deep. An answer to an inner reply is refused, which surfaces here as
    // an exception.
    EXPECT_THROW(writeReply(guest, post, "too deep", inner["user_board_reply_seq"]), std::runtime_error);

    std::string order;
    for (const Json& reply : repliesOf(author, post))
        order += reply["reply_type"].get<std::string>() + ':' + reply["reply_detail"].get<std::string>() + ' ';
    // Threads come before time: "inner" was written last but stands under its parent, ahead of
    // "second".
    EXPECT_EQ(order, "B:first R:inner B:second ");
    // The refused reply isn't counted, so the total is 3.
    EXPECT_EQ(guest.data("/board/get/list", everybody)[0]["reply_count"], 3);
    // The guest wrote "first", yet the post's author may delete it. Its inner reply goes too,
    // which leaves 1 of 3.
    EXPECT_EQ(author.data("/boardreply/delete/info", first)["reply_count"], "1");
}

TEST(Community, AVoteCountsOnceAndNeverForOneself)
{
    Server server;
    Learner author(server);
    Learner voter(server, "device-2");
    const Json post = writePost(author, "Post");
    EXPECT_EQ(author.result("/board/update/good", post), "FORBIDDEN");
    EXPECT_EQ(voter.result("/board/update/good", post), "OK");
    EXPECT_EQ(voter.result("/board/update/good", post), "-1");
    // Good and bad are separate votes: one of each is accepted, and the good count stays at 1.
    EXPECT_EQ(voter.result("/board/update/bad", post), "OK");
    EXPECT_EQ(voter.data("/board/get/list", everybody)[0]["good_count"], 1);
    EXPECT_EQ(voter.result("/board/update/bad", {{"user_board_seq", sample::operatorPost}}), "FORBIDDEN");
}

TEST(Community, AQuestionIsPaidForHiddenOnRequestAndAnsweredLater)
{
    // A question costs 10, so 15 coins pay for one and leave 5, too few for the second.
    Server server({"--set", "start_coins=15"});
    Learner asker(server);
    Learner other(server, "device-2");
    EXPECT_EQ(asker.result("/question/update/info", merged(newQuestion, {{"item_seq", "998"}})), "-1");
    asker.data("/question/update/info", merged(newQuestion, {{"question_open_yn", "N"}}));
    EXPECT_EQ(asker.result("/question/update/info", newQuestion), "-2");
    // A question that isn't open is missing from other learners' lists.
    EXPECT_TRUE(rowWhere(other.data("/question/get/list", everybody), "user_seq", asker.id).is_null());

    const Json waiting = asker.data("/question/get/list", mine).at(0);
    EXPECT_EQ(waiting["question_status"], "1");
    EXPECT_EQ(waiting["answer_context"], "");
    // The waiting row carries its id, so this edits the question and makes it visible without
    // charging again.
    asker.data("/question/update/info", merged(waiting, {{"question_open_yn", "Y"}}));
    EXPECT_EQ(asker.coins(), 5) << "an edit is free";
    // Until the answer arrives, others can't vote on a question, even an open one.
    EXPECT_EQ(other.result("/question/update/good", pick(waiting, {"user_question_seq"})), "FORBIDDEN");

    // An hour after the start the answer is there, and the same vote is accepted.
    server.now = "20900104130000";
    EXPECT_EQ(other.result("/question/update/good", pick(waiting, {"user_question_seq"})), "OK");
    // Reading one's own questions clears the mark for a new answer, so the status must be checked
    // before the list and once more after it.
    EXPECT_EQ(asker.status()["IsNewQuestionAnswer"], 1);
    EXPECT_EQ(asker.data("/question/get/list", mine).at(0)["question_status"], "3");
    EXPECT_EQ(asker.status()["IsNewQuestionAnswer"], 0);
}

TEST(Community, EveryPagedListHasAFullAndAPartPageInEveryEdition)
{
    const std::pair<const char*, std::size_t> lists[] = {{"/news/get/list", 6},
                                                         {"/faq/get/list", 10},
                                                         {"/board/get/list", 10},
                                                         {"/question/get/list", 10},
                                                         {"/v2/boardreply/get/list", 10}};
    std::set<Json> firstPages;
    for (const char* edition : {"en", "jp", "vn"}) {
        Server server({"--edition", edition});
        Learner learner(server);
        for (const auto& [path, rowsPerPage] : lists) {
            SCOPED_TRACE(std::string(edition) + path);
            // The path is captured by name because a lambda could not capture a structured binding
            // before C++20.
            const auto page = [&, path = path](int number) {
                // One body serves all five lists; the reply list takes its post from it, one with
                // enough replies to fill a page.
                return learner.data(path, {{"paging", number}, {"sort", "D"}, {"user_board_seq", sample::busiestPost}});
            };
            const Json first = page(0);
            EXPECT_EQ(first.size(), rowsPerPage);
            // Page 1 must have a row, and one that page 0 lacks. As page 2 is empty, a list of 10
            // per page holds 11 to 20 rows.
            EXPECT_EQ(std::count(first.begin(), first.end(), page(1).at(0)), 0);
            EXPECT_TRUE(page(2).empty());
        }
        // A set drops equal titles, so two editions that share a headline would leave fewer than
        // 3.
        firstPages.insert(learner.data("/news/get/list", {{"paging", 0}})[0]["news_title"]);
    }
    EXPECT_EQ(firstPages.size(), 3) << "each edition speaks its own language";
}

} // namespace
} // namespace devserver::test
