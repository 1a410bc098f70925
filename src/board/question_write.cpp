/*
 * Saves, changes and deletes a question, each behind a confirmation. Both save buttons end in
 * OnClick_QuestionWrite and differ in the open flag alone. Once the server has accepted a change,
 * the list is told through entriesChanged, which fetches the learner's own tab again; closing the
 * editor calls editorClosed instead, which goes back to everyone's tab.
 */
#include "board/question_write.h"

#include "core/app_const.h"
#include "core/self_check_control.h"
#include "core/stored_values.h"

namespace velmora {
namespace {

constexpr int maxTextLength = 2000;
constexpr const char* freeQuestionItem = "998";
constexpr const char* paidQuestionItem = "999";

} // namespace

// Decides the item sent, the wording of the confirmation and the menu's free mark, so these agree
// as long as they all ask here.
bool asksForFree()
{
    return CommonUtility::GetQuestionFreeTicket() == "Y" || CommonUtility::GetSubscription() == "Y";
}

bool isAnswered(const Row& question)
{
    return question.text("question_status") == "3";
}

QuestionWrite::QuestionWrite() : Editor("QuestionDetail", maxTextLength, [this] { OnClick_QuestionDelete(); }) {}

void QuestionWrite::onCreate()
{
    EXPOSE(OnClick_btnOpenSave);
    EXPOSE(OnClick_btnHiddenSave);
    EXPOSE(onClick_PopupQuestionwWriteHidden);
}

void QuestionWrite::PopupQuestionDetailShow(const Row& question)
{
    // The last argument says whether the text may be edited.
    open(question.text("user_question_seq"), question.text("question_detail"), !isAnswered(question));
}

void QuestionWrite::OnClick_QuestionWrite(const QString& pOpenYN)
{
    // An empty result means the text was not accepted, and nothing is sent.
    const auto text = checkedText("010");
    if (!text)
        return;
    // The entry's number goes along for new and existing questions alike. The item is chosen in
    // the same call as the notice below, so the price shown and the item sent rest on the same
    // rights.
    const Body body = Body()
                          .text("user_question_seq", entryId())
                          .user()
                          .text("item_seq", asksForFree() ? freeQuestionItem : paidQuestionItem)
                          .text("question_detail", *text)
                          .text("question_open_yn", pOpenYN);
    confirm(saveQuestion(), {.path = "/question/update/info",
                             .body = body,
                             .failureTitleId = "010",
                             .done = [this](const Answer& answer) { saved(answer); },
                             .costsCoins = true});
}

Notice QuestionWrite::saveQuestion() const
{
    // This comes first because changing an existing question must not announce a price, whatever
    // the learner's rights. Only a new question without free rights reaches the price line, where
    // 30 coins appear in brackets as "30" with its unit.
    if (!isNew())
        return {tr("010"), tr("Q001")};
    if (asksForFree())
        return {tr("010"), tr("Q015")};
    const QString price = tr("011") + u'\uFF1A' + withUnit(QString::number(AppConst::QUESTION_COIN), "012");
    return {tr("013"), tr("Q002") + "\n (" + price + ')'};
}

void QuestionWrite::saved(const Answer& answer)
{
    // The list does not wait for the new balance: were that reload to fail, a question that has been paid for would
    // look unsent and be bought again.
    reloadUser(*this);
    GetData_Reload(answer);
}

void QuestionWrite::OnClick_QuestionDelete()
{
    const Body body = Body().text("user_question_seq", entryId()).user();
    // Unlike saving, deleting does not reload the user; it only has the list fetched again.
    confirm({tr("015"), tr("Q003")}, {"/question/delete/info", body, "015", GetData_Reload});
}

void QuestionWrite::onClick_PopupQuestionwWriteHidden(Node& button)
{
    close(button, [] { editedList().editorClosed(); });
}

void QuestionWrite::GetData_Reload(const Answer& /*answer*/)
{
    editedList().entriesChanged();
}

} // namespace velmora
