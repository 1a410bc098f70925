/*
 * Fills and shows notices and questions, and runs the callback for the button that was tapped. A
 * `Notice` becomes a row of named fields, which a popup's control writes into its nodes. The
 * callbacks for yes and no are one pair for the whole file, so setting those of a new question
 * replaces the previous ones. Failed answers end up here too, as notices with a text chosen by
 * their result code.
 */
#include "widgets/popups.h"

#include "core/stored_entry.h"
#include "core/text.h"
#include "widgets/controller.h"

namespace velmora {
namespace {

// Stays set after it has run, along with whatever it captured, until the next `Confirm` or
// `ConfirmYesOrNo` replaces it.
std::function<void()> CallBackFunction;
std::function<void()> CallBackFunctionNo;

void fill(Node& popup, const Row& data)
{
    popup.child("MainImage").setShown(data.text("icon_type") == "Y");
    popup.child("WindowTitle").setText(data.text("title"));
    popup.child("WindowsMessage").setText(data.text("message"));
}

// One row serves both kinds of popup: the notice picks its picture by `icon_mood`, the question by
// `icon_name`.
Row detailData(const Notice& notice)
{
    return {{"icon_type", yesNo(notice.picture)},
            {"icon_mood", notice.failure ? "sad" : "glad"},
            {"icon_name", notice.pictureName},
            {"title", notice.title},
            {"message", notice.message}};
}

/// Takes a copy, because the callback may hand over its successor.
void run(std::function<void()> callback)
{
    if (callback)
        callback();
}

// Sets no callbacks itself; it returns the control so that the caller can chain `Confirm` or
// `ConfirmYesOrNo`.
confirm_window_popup_control& showQuestion(const Notice& question, const QString& popup)
{
    auto& control = sceneNode(popup).get<confirm_window_popup_control>();
    control.SetDetailData(detailData(question));
    showPanel(control.node());
    return control;
}

} // namespace

void window_popup_control::SetDetailData(const PopupDetailData& DetailData, bool pIsLeftAlign)
{
    fill(node(), DetailData);
    // Any mood other than "glad" gets the sad picture.
    node("MainImage").setPicture(DetailData.text("icon_mood") == "glad" ? "mascot-hello" : "mascot-sad-1");
    node("WindowsMessage").get<Label>().setAlign(pIsLeftAlign ? Qt::AlignLeft : Qt::AlignCenter);
}

void window_popup_control::OnClick_Close()
{
    hidePanel(node());
}

void confirm_window_popup_control::onCreate()
{
    EXPOSE(OnClick_OK);
    EXPOSE(OnClick_Close);
    EXPOSE(openShop);
}

void confirm_window_popup_control::SetDetailData(const ConfirmDetailData& DetailData)
{
    fill(node(), DetailData);
    node("MainImage").setPicture("Item/" + DetailData.text("icon_name"));
}

void confirm_window_popup_control::Confirm(onComplete callback)
{
    CallBackFunction = std::move(callback);
    CallBackFunctionNo = {};
}

void confirm_window_popup_control::ConfirmYesOrNo(onComplete callbackYes, onCompleteNo callbackNo,
                                                  const QString& item_seq, const QString& item_name,
                                                  const QString& cash_amount)
{
    CallBackFunction = std::move(callbackYes);
    // The three strings are copied in now, so the close button can later call this without
    // arguments.
    CallBackFunctionNo = std::bind_front(std::move(callbackNo), item_seq, item_name, cash_amount);
}

void confirm_window_popup_control::OnClick_OK()
{
    hidePanel(node());
    // Cleared before the yes callback runs, because that may ask another question, whose no
    // callback must survive.
    CallBackFunctionNo = {};
    run(CallBackFunction);
}

void confirm_window_popup_control::OnClick_Close()
{
    hidePanel(node());
    // Emptied before the call for the same reason, and so that a second close runs nothing. After
    // a plain `Confirm` there is no callback and the popup just hides.
    run(std::exchange(CallBackFunctionNo, {}));
}

// Leaves the question unanswered: neither yes nor no is run.
void confirm_window_popup_control::openShop()
{
    hidePanel(node());
    after(pressDelay, [] { showPanel("WindowCoinPopUp"); });
}

void WindowBuyitemPopup::onCreate()
{
    EXPOSE(OnClick_OK);
    EXPOSE(OnClick_Close);
}

void WindowBuyitemPopup::SetDetailData(const BuyItemDetailData& DetailData)
{
    const bool isNoAds = DetailData.text("item_seq") == "1000";
    node("ItemImage").setPicture(isNoAds ? "Item/item_no_ads" : "Item/item_package");
    node("ItemTitle").setText(DetailData.text("item_name"));
    node("PriceMessage").setText(DetailData.text("item_price"));
}

void WindowBuyitemPopup::OnClick_OK()
{
    hidePanel(node());
    // Runs what `Confirm` or `ConfirmYesOrNo` stored last, as these alone set the callback.
    run(CallBackFunction);
}

void WindowBuyitemPopup::OnClick_Close()
{
    hidePanel(node());
}

void StoreTroubleNotice::onUpdate(double /*frameTime*/)
{
    // Tested before the trouble is taken, so that none is taken while the texts are not set up or
    // that popup is open. The test is repeated each frame, so the notice comes once both allow it.
    if (!LanguageText::IsSetup() || isPanelOpen("WindowConfirmPopUp"))
        return;
    switch (CommonUtility::takeUntoldStoreTrouble()) {
    case CommonUtility::StoreTrouble::Lost:
        showInfo({tr("Store_LostTitle"), tr("Store_LostMessage")});
        break;
    case CommonUtility::StoreTrouble::CannotSave:
        showInfo({tr("Store_CannotSaveTitle"), tr("Store_CannotSaveMessage")});
        break;
    case CommonUtility::StoreTrouble::None:
        break;
    }
}

void showInfo(const Notice& notice, const QString& popup)
{
    sceneNode(popup).get<window_popup_control>().SetDetailData(detailData(notice), notice.leftAligned);
    showPanel(popup);
}

void showFailure(const QString& titleId, const QString& messageId)
{
    // A failed request may have left the loading view up, which would go on covering the screen
    // once the notice is closed.
    hideLoading();
    showInfo({tr(titleId), tr(messageId)});
}

bool succeededOrTold(const Answer& answer, const FailureNotice& failure)
{
    if (answer.ok())
        return true;
    // An answer that did not arrive is looked up by an empty code. Like any code without an entry,
    // that gives "E001".
    const QString code = answer.arrived() ? answer.result() : QString();
    showFailure(failure.titleId, failure.messageIds.value(code, "E001"));
    return false;
}

void askYesNo(Component& owner, const Notice& question, std::function<void()> yes, const QString& popup)
{
    showQuestion(question, popup).Confirm(owner.guard(std::move(yes)));
}

void askYesOrNo(Component& owner, const Notice& question, std::function<void()> yes, std::function<void()> no,
                const QString& popup)
{
    // `ConfirmYesOrNo` hands three strings to its no callback; the lambda ignores them, so empty
    // ones are passed.
    showQuestion(question, popup)
        .ConfirmYesOrNo(owner.guard(std::move(yes)), [no = owner.guard(std::move(no))](auto&&...) { no(); }, {}, {},
                        {});
}

void showCoinShortage(const QString& titleId, const QString& messageId)
{
    showQuestion({tr(titleId), tr(messageId)}, "WindowCoinRemainErrorPopUp");
}

} // namespace velmora
