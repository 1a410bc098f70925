/*
 * Drives the editors for posts, replies and questions as a learner would and checks what is sent
 * and shown. A test sets the fake server's answers, enters the scene, types, saves and agrees,
 * then reads the screen or `lastSent`. An answer has to be in place before the step that asks for
 * it.
 */
#include "board/board_fixture.h"

namespace velmora::test {
namespace {

using Editors = BoardFixture;

const QString saveAndAgree = "tap btnOpenSave \n tap btnOK \n wait 0.5";
// `lastSent` keeps the order of sending, and these requests carry the user before the token, at
// the end.
const QString credentials = " access_user_seq=1001 access_token=*";

TEST_F(Editors, TakeTextsThatShowOneUnitUpToTheirLimit)
{
    struct Case {
        const char *scene, *opener, *input;
        int limit;
    };
    for (const Case& editor : {Case{"10_board", "btnWrite", "BoardDetail", 1000},
                               {"10_board", "btnBoardReplyWrite", "BoardDetail", 1000},
                               {"2_question", "btnWrite", "QuestionDetail", 2000}}) {
        enter(editor.scene);
        run(QString("tap %1 \n wait 0.5").arg(editor.opener));
        // The emoji takes two UTF-16 units, so a limit of 1000 is filled by 500 of them; a count
        // in visible characters would let twice as much through.
        const QString longest = QString("😀").repeated(editor.limit / 2);
        for (const auto& [typed, accepted] : {std::pair{QString(), false},
                                              {"\n\n\n", false},
                                              {"\u200B\u200B\u200B\u200B", false},
                                              {longest, true},
                                              {longest + "\n\u200B", true}, // blanks at the ends do not count
                                              {longest + 'x', false}}) {
            SCOPED_TRACE(testing::Message() << editor.opener << " with " << typed.size() << " units");
            onScreen(editor.input).setText(typed);
            run("tap btnOpenSave");
            EXPECT_EQ(shown("WindowOkCancelPopUp"), accepted);
            EXPECT_TRUE(accepted || notice() == tr("E002"));
            run("tap btnClose");
        }
    }
}

TEST_F(Editors, ARefusedPostKeepsItsText)
{
    enter("10_board");
    http().answer("/board/update/info", "", 0);
    run("tap btnWrite \n wait 0.5 \n type BoardDetail \"Hi\" \n" + saveAndAgree);
    // The straight quotes typed leave as typographic ones, while the editor still shows them
    // straight afterwards.
    EXPECT_EQ(lastSent("/board/update/info"), "user_board_seq=0 user_seq=1001 board_detail=”Hi”" + credentials);
    EXPECT_EQ(notice(), tr("E001"));
    run("tap btnClose \n expect hidden LoadingView \n expect text BoardDetail \"Hi\"");
}

TEST_F(Editors, AReplyNamesItsPostAndItsParent)
{
    const QString path = "/v2/boardreply/update/info";
    serve(posts, {entry(7)});
    http().answer(path, R"({"result":"OK","data":{"reply_count":"4"}})");
    struct Case {
        Row reply;
        const char *button, *id, *type, *parent;
    };
    // A new reply has the id 0. Type "B" goes with parent 0; a reply to reply 21 is "R" with
    // parent 21. An edit sends the row's own id, and for an inner reply, such as 23, that id
    // stands as the parent too.
    for (const Case& each : {Case{entry(21), "btnBoardReplyWrite", "0", "B", "0"},
                             {entry(21), "btnReplyWrite", "0", "R", "21"},
                             {entry(22, me), "CommentGroup/btnEdit", "22", "B", "0"},
                             {entry(23, me).set("reply_type", "R"), "CommentGroup/btnEdit", "23", "R", "23"}}) {
        serve(replies, {each.reply});
        enter("10_board");
        run(QString("tap btnDetail \n wait 0.5 \n tap %1 \n wait 0.5 \n type BoardDetail Hi \n").arg(each.button) +
            saveAndAgree);
        EXPECT_EQ(lastSent(path), QString("user_board_reply_seq=%1 user_board_seq=7 user_seq=1001 reply_type=%2 "
                                          "parent_board_reply_seq=%3 reply_detail=Hi")
                                          .arg(each.id, each.type, each.parent) +
                                      credentials);
    }
}

TEST_F(Editors, ANewReplyCountSurvivesARedraw)
{
    enter("10_board");
    run("tap btnBoardReplyWrite \n wait 0.5 \n type BoardDetail Hi \n" + saveAndAgree);
    // The vote draws the post's row again, so the new count has to be in the data behind it; a
    // changed label alone would be lost.
    run("tap btnGood \n wait 0.5 \n tap btnOK \n wait 0.5 \n expect text reply_count Replies: 13");
}

TEST_F(Editors, YesDeletesTheReplyThatWasAskedAbout)
{
    // The learner owns the post, so the reply offers btnDelete although someone else wrote it.
    serve(posts, {entry(7, me)});
    serve(replies, {entry(21)});
    enter("10_board");
    // The editor opens for a new reply while the question about the deletion is already up.
    run("tap btnDetail \n wait 0.5 \n tap btnReplyWrite \n tap btnDelete \n wait 0.5 \n tap btnOK \n wait 0.5");
    // The id has to be that of the reply asked about, 21, and not the 0 of the new reply in the
    // editor.
    EXPECT_EQ(lastSent("/boardreply/delete/info"),
              "user_board_reply_seq=21 user_board_seq=7 user_seq=1001" + credentials);
}

TEST_F(Editors, AQuestionIsFreeWithATicketOrASubscription)
{
    const QString path = "/question/update/info";
    http().answer(path, R"({"result":"NG"})");
    struct Case {
        const char *ticket, *subscription, *button, *item, *open;
        QString asks;
    };
    // Without ticket and subscription the question costs 10 coins as item 999; either of the two
    // makes it item 998, and the pop-up asks with another text. The button decides separately
    // whether the question is open.
    for (const Case& each : {Case{"N", "N", "btnOpenSave", "999", "Y", tr("Q002") + "\n (Price：10 coins)"},
                             {"Y", "N", "btnHiddenSave", "998", "N", tr("Q015")},
                             {"N", "Y", "btnOpenSave", "998", "Y", tr("Q015")}}) {
        CommonUtility::SetQuestionFreeTicket(each.ticket);
        CommonUtility::SetSubscription(each.subscription);
        enter("2_question");
        EXPECT_EQ(shown("FreeImage"), QString(each.item) == "998");
        run(QString("tap btnWrite \n wait 0.5 \n type QuestionDetail Why \n tap %1").arg(each.button));
        EXPECT_EQ(question(), each.asks);
        run("tap btnOK \n wait 0.5");
        EXPECT_EQ(lastSent(path),
                  QString("user_question_seq=0 user_seq=1001 item_seq=%1 question_detail=Why question_open_yn=%2")
                          .arg(each.item, each.open) +
                      credentials);
    }
}

TEST_F(Editors, APaidQuestionIsListedEvenIfTheBalanceCannotBeReloaded)
{
    enter("2_question");
    const QString ask = "tap btnWrite \n wait 0.5 \n type QuestionDetail %1 \n" + saveAndAgree +
                        "\n expect hidden QuestionDetailView \n expect text question_detail %1";
    run(ask.arg("First"));
    EXPECT_EQ(CommonUtility::GetUserTotalCoin(), "990");
    // From here the reload fails, yet the purchase went through, so the second question must be
    // listed and the editor closed as before.
    http().answer("/user/auth/info", "", 500);
    run(ask.arg("Second"));
}

TEST_F(Editors, AnAnsweredQuestionKeepsItsText)
{
    // `entry` sets status "3", and the text holds the escapes as written characters; they come out
    // as one line break.
    serve(questions, {entry(1, me, "One\\r\\nTwo")});
    enter("2_question");
    run("tap btnEdit \n wait 0.5 \n tap QuestionDetail");
    driver().pressKey(Qt::Key_Backspace);
    EXPECT_EQ(text("QuestionDetail"), "One\nTwo");
    const auto saveOffered = [this] {
        int offered = 0;
        for (const char* button : {"btnOpenSave", "btnHiddenSave"})
            offered += onScreen(button).respondsToTaps() && onScreen(button).color() != Theme::grey;
        return offered;
    };
    EXPECT_EQ(saveOffered(), 0);
    run("tap btnOpenSave \n tap btnHiddenSave \n expect hidden WindowOkCancelPopUp");
    run("tap btnDelete \n wait 0.5 \n expect shown WindowOkCancelPopUp \n tap btnClose");

    // The lock must not carry over from the answered question to a new one.
    run("back \n tap btnWrite \n wait 0.5 \n type QuestionDetail New \n expect text QuestionDetail New");
    EXPECT_EQ(saveOffered(), 2);
}

} // namespace
} // namespace velmora::test
