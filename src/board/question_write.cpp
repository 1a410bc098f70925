#include "board/question_write.h"

#include "board/menus.h"
#include "board/question_mgmt.h"
#include "core/app_const.h"
#include "core/self_check_control.h"
#include "core/stored_values.h"

namespace velmora {
namespace {

constexpr int maxTextLength = 2000;
constexpr const char* freeQuestionItem = "998";
constexpr const char* paidQuestionItem = "999";
constexpr const char* notEnoughCoins = "-2";

} // namespace

bool asksForFree()
{
    return CommonUtility::GetQuestionFreeTicket() == "Y" || CommonUtility::GetSubscription() == "Y";
}

QuestionWrite::QuestionWrite() : Editor("QuestionDetail", maxTextLength) {}

void QuestionWrite::onCreate()
{
    EXPOSE(OnClick_btnOpenSave);
    EXPOSE(OnClick_btnHiddenSave);
    EXPOSE(onClick_PopupQuestionwWriteHidden);
}

void QuestionWrite::PopupQuestionDetailShow(const Row& question)
{
    open(question.text("user_question_seq"), question.text("question_detail"), !isAnswered(question));
}

void QuestionWrite::OnClick_QuestionWrite(const QString& pOpenYN)
{
    const auto text = checkedText("010");
    if (!text)
        return;
    const Body body = Body()
                          .text("user_question_seq", entryId())
                          .user()
                          .text("item_seq", asksForFree() ? freeQuestionItem : paidQuestionItem)
                          .text("question_detail", *text)
                          .text("question_open_yn", pOpenYN);
    confirm(saveQuestion(), {"/question/update/info", body, "010", [this](const Answer& answer) { saved(answer); }});
}

Notice QuestionWrite::saveQuestion() const
{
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
    reloadUser(*this, [] { ListMenu::current().refreshMarks(); });
    showOwnEntries(answer);
}

void QuestionWrite::askToDelete()
{
    const Body body = Body().text("user_question_seq", entryId()).user();
    confirm({tr("015"), tr("Q003")}, {"/question/delete/info", body, "015", showOwnEntries});
}

void QuestionWrite::refused(const Answer& answer, const QString& titleId)
{
    if (isNew() && answer.result() == notEnoughCoins)
        showCoinShortage("010", "E003");
    else
        Editor::refused(answer, titleId);
}

} // namespace velmora
