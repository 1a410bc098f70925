/*
 * Fills the rows of the question list and unfolds an answer inside its row. fillRow ties the
 * buttons to the question; a tap on "btnDetail" builds the answer group if the row has none and
 * then opens it, and "btnHidden" folds it again. The row's height is the shared state here:
 * opening adds the group's height and closing takes the same amount away, so the group must keep
 * its height in between.
 */
#include "board/question_mgmt.h"

#include "core/app_const.h"
#include "core/text.h"

namespace velmora {
namespace {

// Call it while the row is still folded, since the position is taken from the row's present
// height: a row 300 high puts the group at 20 - 300 = -280.
void makeAnswerGroup(Node& row, const QuestionRecord& question)
{
    constexpr qreal aboveRowEnd = 20, textMargin = 30, heading = 150;
    Node& group = instantiate("AnswerGroup", row);
    group.setPosY(aboveRowEnd - row.height());
    group.child("answer_date").setText(shownDate(question.text("answer_date")));

    auto& answer = group.child("answer_context").get<Label>();
    // The text has to be set before the height is measured. A preferred height of 200 gives
    // textHeight 230, a label 260 high and a group of 230 + 150 = 380.
    answer.get<question_detail_link>().SetHyperLink(resolveEscapes(question.text("answer_context")));
    const qreal textHeight = answer.preferredHeight() + textMargin;
    answer.setHeight(textHeight + textMargin);
    group.setHeight(textHeight + heading);
}

void setAnswerOpen(Node& row, bool open)
{
    Node& group = row.child("AnswerGroup");
    // Without this check a repeated call would add or subtract the height twice. A row of 300 with
    // a group of 380 grows to 680 and must come back to exactly 300.
    if (group.isShown() == open)
        return;
    group.setShown(open);
    row.child("btnDetail").setShown(!open);
    row.child("btnHidden").setShown(open);
    row.setHeight(row.height() + (open ? group.height() : -group.height()));
}

void showStatus(Node& label, const QuestionRecord& question)
{
    const QString status = question.text("question_status");
    const bool answered = isAnswered(question);
    // Statuses "1" and "2" share the waiting text and the amber tint, "3" counts as answered, and
    // with another status the label stays hidden.
    label.setShown(answered || status == "1" || status == "2");
    label.setText(tr(answered ? "004" : "003"));
    label.setColor(answered ? Theme::successTint : Theme::amberTint);
}

} // namespace

QuestionMgmt::QuestionMgmt()
    : ListScreen({.container = "QuestionParent",
                  .rowTemplate = "QuestionRow",
                  .idField = "user_question_seq",
                  .textField = "question_detail",
                  .textNode = "question_detail",
                  .dateField = "question_date",
                  .dateNode = "question_date",
                  .textMargin = 50,
                  .voteTitleId = "025"},
                 {.listPath = "/question/get/list",
                  .fetchTime = AppConst::SERVER_LAST_GETTIME_QUESTION_LIST,
                  .analyticsEvent = "enter_question"})
{
}

void QuestionMgmt::onCreate()
{
    ListScreen::onCreate();
    EXPOSE(OnClick_FreeBoard);
}

void QuestionMgmt::fillRow(Node& row, const QuestionRecord& question)
{
    showStatus(row.child("question_status"), question);
    offerVote(row, question, {Vote::Good, "/question/update/good", "question"}, isAnswered(question));
    // Answered questions can be opened here as well; PopupQuestionDetailShow then locks their
    // text.
    offer(row.child("btnEdit"), isOwnEntry(question), [question] { OnClick_EditOpen(question); });
    // The handler keeps its own copy of the question but refers to the row, so the row must
    // outlive its button's handler.
    offer(row.child("btnDetail"), isAnswered(question), [&row, question] { QuestionAnswerPapulate(row, question); });
    onTap(row.child("btnHidden"), [&row] { QuestionAnswerUnPapulate(row); });
}

void QuestionMgmt::QuestionAnswerPapulate(Node& row, const QuestionRecord& question)
{
    if (!row.find("AnswerGroup")) // made only now, because most rows never need one
        makeAnswerGroup(row, question);
    setAnswerOpen(row, true);
}

void QuestionMgmt::QuestionAnswerUnPapulate(Node& row)
{
    setAnswerOpen(row, false);
}

void QuestionMgmt::OnClick_EditOpen(const QuestionRecord& question)
{
    sceneNode("QuestionDetailView").get<QuestionWrite>().PopupQuestionDetailShow(question);
}

void question_detail_link::onCreate()
{
    // An address ends at white space, so the words after it stay plain text.
    static const QString RegexURL = R"(http(s)?://([\w-]+\.)+[\w-]+(/[\w\-./?%&=]*)?)";
    // A link needs "http" or "https" and a host with at least one dot; a bare host name stays
    // plain text. The pattern is set once on the label, while SetHyperLink supplies the text.
    node().get<Label>().setLinks(RegexURL, Qt::blue, openUrl);
}

} // namespace velmora
