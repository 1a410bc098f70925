/*
 * Checks the lists of posts, replies and questions: the buttons of a row, the layout of long texts
 * and open replies, the joining of pages, and the effect of votes, failures, links and dates. A
 * test serves rows to the fake server, enters a scene and reads what is drawn, often through
 * `rowsOf`. Rows must be served before the scene or tap that fetches them, and
 * `ClientOperationHistory` must be set or cleared before the scene is entered.
 */
#include "board/board_fixture.h"
#include "board/relative_date.h"
#include "core/dates.h"

namespace velmora::test {
namespace {

using Lists = BoardFixture;

// Goes through the names in its own order, so the expected lists follow that order and not the
// layout. A missing button counts like a hidden one.
QStringList offeredIn(Node& row)
{
    QStringList offered;
    for (const char* name : {"btnGood", "btnBad", "btnEdit", "btnDetail", "btnReplyWrite", "btnDelete"}) {
        if (const Node* button = row.find(name); button && button->isShown())
            offered << name;
    }
    return offered;
}

TEST_F(Lists, OfferEachRowOnlyWhatTheLearnerMayDoWithIt)
{
    const auto expectOffers = [](const QString& container, const QStringList& expected) {
        QStringList found;
        for (Node* row : rowsOf(container))
            found << offeredIn(*row).join(' ');
        EXPECT_EQ(found, expected) << qPrintable(container);
    };
    // Id 4 is marked as already voted on, by a different vote per list: the post and the question
    // lose btnGood, the reply btnBad.
    for (const char* history : {"board", "bad_reply", "question"})
        ClientOperationHistory::OperationAdd(history, "4");
    // One row for each rule: the learner's own, a stranger's, the operator's, which cannot be
    // voted down, one already voted on, and an inner reply, which takes no reply itself. As a
    // question the last has status "2" and offers nothing.
    const Rows rows{entry(1, me), entry(2), entry(3, theOperator), entry(4),
                    entry(5).set("reply_type", "R").set("question_status", "2")};
    for (const QString& path : {posts, replies, questions})
        serve(path, rows);

    enter("10_board");
    expectOffers("BoardParent", {"btnEdit btnDetail", "btnGood btnBad btnDetail", "btnGood btnDetail",
                                 "btnBad btnDetail", "btnGood btnBad btnDetail"});
    // Under someone else's post no reply can be deleted, the learner's own included.
    run("tap btnDetail#2 \n wait 0.5");
    expectOffers("BoardReplyParent", {"btnEdit", "btnGood btnBad btnReplyWrite", "btnGood btnReplyWrite",
                                      "btnGood btnReplyWrite", "btnGood btnBad"});
    run("tap btnDetail \n wait 0.5"); // the learner's own post
    expectOffers("BoardReplyParent",
                 {"btnEdit btnDelete", "btnGood btnBad btnReplyWrite btnDelete", "btnGood btnReplyWrite",
                  "btnGood btnReplyWrite btnDelete", "btnGood btnBad btnDelete"});

    enter("2_question");
    expectOffers("QuestionParent", {"btnEdit btnDetail", "btnGood btnDetail", "btnGood btnDetail", "btnDetail", ""});
}

TEST_F(Lists, ShowAnyTextWholeAndLiterallyWithoutOverlap)
{
    // Long runs without a space have to break inside the word, written-out escapes become line
    // breaks, and markup appears as typed.
    const QStringList texts{QString(1000, u'가'),
                            QString("word ").repeated(200),
                            QString("a\n").repeated(300),
                            QString("a\\n").repeated(300),
                            QString(1000, 'W'),
                            "👩‍👩‍👧 🇰🇷 Tie\u0302\u0301ng Vie\u0323\u0302t",
                            "<b>bold</b><img src=x> &amp;"};
    Rows rows;
    for (const QString& text : texts)
        rows.push_back(entry(int(rows.size()) + 1, someone, text));
    for (const QString& path : {posts, replies, questions})
        serve(path, rows);

    const auto expectWhole = [&](const QString& container, const QString& textNode) {
        const std::vector<Node*> drawn = rowsOf(container);
        ASSERT_EQ(std::ssize(drawn), texts.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(qPrintable(textNode + ' ' + texts[i].left(8)));
            auto& label = drawn[i]->child(textNode).get<Label>();
            EXPECT_EQ(label.text(), QString(texts[i]).replace("\\n", "\n"));
            EXPECT_FALSE(label.isCut());
            // Compared in scene coordinates: the text must end above the row's lower edge, and the
            // next row may start no higher than that edge.
            const qreal rowEnd = drawn[i]->mapToScene({0, drawn[i]->height()}).y();
            EXPECT_LT(label.mapToScene({0, label.height()}).y(), rowEnd);
            EXPECT_TRUE(i + 1 == drawn.size() || drawn[i + 1]->mapToScene({}).y() >= rowEnd);
        }
    };
    enter("2_question");
    expectWhole("QuestionParent", "question_detail");
    enter("10_board");
    press(sceneNode("btnDetail"));
    expectWhole("BoardParent", "board_detail");
    expectWhole("BoardReplyParent", "board_reply_detail");
}

TEST_F(Lists, ARowShowsOnlyTheStartOfAnEndlessText)
{
    const QString endless = QStringList(25'000, "はい。").join('\n');
    serve(posts, {entry(7, someone, endless)});
    serve(replies, {entry(21, someone, endless), entry(22)});
    enter("10_board");
    press(sceneNode("btnDetail"));
    // Each line has four characters with its break, so 1999 characters are 500 lines without the
    // last break; with the ellipsis the row shows 2000 of almost 100,000.
    const QString start = endless.left(1999) + u'…';
    EXPECT_EQ(rowsOf("BoardParent").front()->child("board_detail").text(), start);
    const std::vector<Node*> replies = rowsOf("BoardReplyParent");
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies.front()->child("board_reply_detail").text(), start);
    EXPECT_EQ(replies.back()->child("board_reply_detail").text(), "Hello");
}

TEST_F(Lists, APostGrowsByItsRepliesAndShrinksBack)
{
    serve(posts, {entry(1)});
    // Each reply adds 590 to a fixed 300: three make 2070 and nine 5610. A full page of ten adds
    // 150 beyond its 6200, and no replies at all take 650.
    for (const auto& [count, growth] : {std::pair{0, 650}, {3, 2070}, {9, 5610}, {10, 6350}}) {
        serve(replies, entries(1, count));
        enter("10_board");
        const Node& row = *rowsOf("BoardParent").front();
        ASSERT_EQ(row.height(), 620);
        const size_t fetched = http().sent(replies).size();
        for (int opening = 0; opening < 2; ++opening) {
            run("tap btnDetail \n wait 0.5");
            EXPECT_EQ(row.height(), 620 + growth) << count << " replies";
            EXPECT_EQ(shown("NoReplies"), count == 0);
            run("tap btnHidden \n wait 0.5");
            EXPECT_EQ(row.height(), 620);
        }
        EXPECT_EQ(http().sent(replies).size(), fetched + 1) << "the second opening comes from the cache";
    }
}

TEST_F(Lists, AnInnerReplyIsSetOffWithoutTheOwnRowWarmth)
{
    // Warm tints mark what is the learner's own; a reply to a reply is set off in a cool one, whoever wrote it.
    serve(posts, {entry(1)});
    serve(replies, {entry(1), entry(2).set("reply_type", "R"), entry(3, me).set("reply_type", "R")});
    enter("10_board");
    run("tap btnDetail \n wait 0.5");
    QStringList backs;
    for (Node* reply : rowsOf("BoardReplyParent")) {
        const Node& back = *reply->find("ReplyReplyBackImage");
        // A tint counts as cool when it has more blue than red; the last reply is the learner's
        // own and must still be cool.
        backs << (!back.isShown() ? "none" : back.color().blue() > back.color().red() ? "cool" : "warm");
    }
    EXPECT_EQ(backs, QStringList({"none", "cool", "cool"}));
}

TEST_F(Lists, MoreSkipsNoPageAndRepeatsNoRow)
{
    for (const auto& [scene, path, container] :
         {std::tuple{"10_board", posts, "BoardParent"}, {"2_question", questions, "QuestionParent"}}) {
        SCOPED_TRACE(scene);
        serve(path, entries(1, 10));
        enter(scene);
        Node& more = sceneNode("btnMore");

        // A failed page must not count as fetched: the button stays, and the next press still asks
        // for page 1.
        http().answer(path, R"({"result":"NG"})");
        press(more);
        EXPECT_EQ(more.text(), tr("081"));

        // Ids 10 to 19 come, 10 is dropped as a duplicate, and 10 + 9 rows make 19.
        serve(path, entries(10, 10)); // somebody wrote meanwhile, so row 10 comes again
        press(more);
        EXPECT_EQ(lastSent(path), "user_seq=0 paging=1 sort=D access_token=* access_user_seq=1001");
        EXPECT_EQ(rowsOf(container).size(), 19);

        run("tap btnWrite \n wait 0.5 \n tap btnBack \n wait 0.5");
        EXPECT_EQ(rowsOf(container).size(), 19);
        // Nine rows are less than a full page of ten, so the list ends at 28 and the button goes.
        serve(path, entries(20, 9));
        press(more);
        EXPECT_EQ(http().sent(path).back().text("paging"), "2");
        EXPECT_EQ(rowsOf(container).size(), 28);
        EXPECT_FALSE(more.isShown());

        // Index 14 is id 15, from the second page: the vote must redraw it in place, with all 28
        // rows kept.
        press(rowsOf(container)[14]->child("btnGood"));
        http().answer(QString(path).replace("get/list", "update/good"), R"({"result":"OK"})");
        run("tap btnOK \n wait 0.5 \n tap btnClose");
        ASSERT_EQ(rowsOf(container).size(), 28);
        EXPECT_EQ(rowsOf(container)[14]->child("good_count").text(), "Likes: 1");
    }
}

TEST_F(Lists, APostStaysInViewWhenItsVoteClosesTheRepliesAbove)
{
    enter("10_board");
    run("tap btnDetail \n wait 0.5");
    // The vote closes the replies under the first post, which pulls the second one up by their
    // height. The first post has 12 likes, so 16 shows that the second is still in view.
    press(rowsOf("BoardParent")[1]->child("btnGood"));
    run("tap btnOK \n wait 0.5 \n tap btnClose \n expect text good_count Likes: 16");
}

TEST_F(Lists, FailuresLeaveNobodyBehindTheLoadingView)
{
    enter("10_board");
    // A vote that got no answer leaves the count and the device's history as they were, so the
    // learner can vote again.
    http().answer("/board/update/good", "", 0);
    run("tap btnGood \n wait 0.5 \n tap btnOK \n wait 0.5");
    EXPECT_EQ(notice(), tr("E001"));
    run("tap WindowConfirmPopUp/btnClose \n expect hidden LoadingView \n expect text good_count Likes: 12");
    EXPECT_FALSE(ClientOperationHistory::IsOperation("board", "13"));

    http().answer(replies, "", 500);
    run("tap btnDetail \n wait 0.5 \n expect scene 10_board \n expect hidden CommentGroup");

    // An unreadable page keeps the old list on the screen, while the status 503 below leads to the
    // error scene.
    http().answer(posts, "<html>");
    run("tap btnMyPage \n wait 0.5 \n expect hidden LoadingView \n expect shown board_detail");
    EXPECT_EQ(lastSent(posts), "user_seq=1001 paging=0 sort=M access_token=* access_user_seq=1001");

    http().answer(posts, "", 503);
    run("tap btnHome \n wait 0.5 \n expect scene 9_error");
}

// The server keeps votes by account and the device by id, so a vote cast on another device is answered "-1".
TEST_F(Lists, AVoteShowsWhatTheServerCounted)
{
    const struct {
        const char *scene, *path, *button, *history;
        int count;
        QByteArray answer;
        QString message;
        // The case with the largest int shows that one more vote does not wrap to a negative
        // number.
        int shownCount;
    } cases[] = {
        {"10_board", "/board/update/good", "btnGood", "board", 2147483647, R"({"result":"OK"})", "M002", 2147483647},
        {"10_board", "/board/update/good", "btnGood", "board", 7, R"({"result":"-1"})", "Board_CountedBefore", 7},
        {"10_board", "/board/update/bad", "btnBad", "bad_board", 7, R"({"result":"-1"})", "Board_CountedBefore", 7},
        {"2_question", "/question/update/good", "btnGood", "question", 7, R"({"result":"-1"})", "Board_CountedBefore",
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.path + (" " + c.answer)));
        // The rounds share id 1, and a vote left from the one before would hide the button.
        ClientOperationHistory::OperationClear(c.history);
        for (const QString& path : {posts, questions})
            serve(path, {entry(1).set("good_count", c.count)});
        http().answer(c.path, c.answer);
        enter(c.scene);
        press(rowsOf(c.scene == QString("10_board") ? "BoardParent" : "QuestionParent")[0]->child(c.button));
        run("tap btnOK \n wait 0.5");
        EXPECT_EQ(notice(), tr(c.message));
        run("tap WindowConfirmPopUp/btnClose \n expect hidden LoadingView");
        EXPECT_EQ(text("good_count"), tr("002") + ": " + QString::number(c.shownCount));
        EXPECT_FALSE(shown(c.button)) << "not offered again";
        // The device takes note of a vote answered "-1" too, or it would offer the button again.
        EXPECT_TRUE(ClientOperationHistory::IsOperation(c.history, "1"));
    }
}

TEST_F(Lists, OnlyAddressesWithASchemeAreLinks)
{
    // A link ends before a space or comma but keeps its closing slash and its query.
    for (const auto& [answer, link] : {std::pair{"https://my-site.example.com/a-b/c?x=1&y=%20 \\nBye",
                                                 "https://my-site.example.com/a-b/c?x=1&y=%20"},
                                       {"http://example.com, and more", "http://example.com"},
                                       {"https://example.com/faq/ for the rest", "https://example.com/faq/"},
                                       {"www.example.com/page", ""},
                                       {"file:///etc/passwd.txt", ""}}) {
        serve(questions, {entry(1).set("answer_context", answer)});
        enter("2_question");
        run("tap btnDetail \n wait 0.5");
        driver().touch(onScreen("answer_context").mapToScene({40, 30}));
        EXPECT_EQ(events("url").join(' '), link);
    }
}

TEST_F(Lists, TheNewMarkBlinksUntilTheLearnersOwnTabIsOpened)
{
    // Two looks 0.52 seconds apart differ while the mark blinks, and agree when it is steady or
    // hidden.
    const auto blinks = [this] {
        const bool before = shown("NewIcon");
        run("wait 0.52");
        return shown("NewIcon") != before;
    };
    AppConst::NEW_QUESTION_ANSWER = "1";
    enter("10_board");
    EXPECT_FALSE(blinks());
    enter("2_question");
    EXPECT_TRUE(blinks());
    run("tap btnMyPage \n wait 0.5 \n tap btnHome \n wait 0.5 \n expect hidden NewIcon");
    EXPECT_FALSE(blinks());
}

TEST_F(Lists, ARelativeDateIsRefreshedEveryTenSeconds)
{
    enter("10_board");
    Node& editor = sceneNode("BoardDetailView"); // created now, and its ten seconds begin with its first frame
    run("wait 0.1");
    // Set after the first refresh, the date waits for the next: at 8.1 seconds nothing shows, at
    // 10.1 it does. 300 seconds and the ten that pass are still five minutes.
    editor.get<RelativeDate>().question_create_date = formatSeconds(engine::now().addSecs(-300));
    run("wait 8");
    EXPECT_EQ(editor.child("DateBlock").text(), "");
    run("wait 2");
    EXPECT_EQ(editor.child("DateBlock").text(), "5 分前");
}

} // namespace
} // namespace velmora::test
