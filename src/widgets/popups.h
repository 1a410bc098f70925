#pragma once

#include "core/prelude.h"
#include "core/row.h"
#include "core/server.h"

#include <QHash>

namespace velmora {

/// "icon_type" ("Y" shows the picture), "title" and "message".
using PopupDetailData = Row;
/// The same, and optionally "icon_name": a picture below "Item/".
using ConfirmDetailData = Row;
/// "item_seq", "item_name" and "item_price".
using BuyItemDetailData = Row;

/// The information pop-up "WindowConfirmPopUp".
class window_popup_control : public Component {
public:
    /// Does not show the pop-up.
    void SetDetailData(const PopupDetailData& DetailData, bool pIsLeftAlign = false);
    void OnClick_Close();

private:
    void onCreate() override { EXPOSE(OnClick_Close); }
};

/// The yes/no pop-up "WindowOkCancelPopUp" and its relatives. All of them share one pair of callbacks, which outlives
/// the scene: hand over only what `Component::guard` has wrapped.
class confirm_window_popup_control : public Component {
public:
    using onComplete = std::function<void()>;
    using onCompleteNo =
        std::function<void(const QString& item_seq, const QString& item_name, const QString& cash_amount)>;

    /// Does not show the pop-up.
    void SetDetailData(const ConfirmDetailData& DetailData);
    /// The yes-callback stays until it is replaced.
    void Confirm(onComplete callback);
    /// The no-callback runs at most once, with the three values.
    void ConfirmYesOrNo(onComplete callbackYes, onCompleteNo callbackNo, const QString& item_seq,
                        const QString& item_name, const QString& cash_amount);
    void OnClick_OK();
    void OnClick_Close();
    /// The coin-shortage notice's way to the shop.
    void openShop();

private:
    void onCreate() override;
};

/// The confirmation "WindowBuyItemPopUp" of a purchase with coins.
class WindowBuyitemPopup : public Component {
public:
    using onComplete = std::function<void()>;

    /// Does not show the pop-up.
    void SetDetailData(const BuyItemDetailData& DetailData);
    void Confirm(onComplete callback) { CallBackFunction = std::move(callback); }
    void OnClick_OK();
    void OnClick_Close();

private:
    void onCreate() override;

    onComplete CallBackFunction;
};

/// In every scene: tells the learner, once a run for each, when the device lost some of what it kept or cannot save,
/// as soon as the texts are there and the information pop-up is free.
class StoreTroubleNotice : public Component {
    void onUpdate(double frameTime) override;
};

class maintenannce_window_control : public Component {
public:
    void SetMessage(const QString& pMessage) { node("WindowsTime").setText(pMessage); }
};

/// What a pop-up says. The texts are shown as they are; look ids up with `tr`.
struct Notice {
    QString title;
    QString message;
    bool picture = true;
    /// A picture below "Item/" in place of the yes/no pop-up's own.
    QString pictureName{};
    bool leftAligned = false;
    /// In the information pop-up, Dali is sad for a notice that something went wrong, and glad for a request.
    bool failure = true;
};

/// Fills the information pop-up and shows it in front.
void showInfo(const Notice& notice, const QString& popup = "WindowConfirmPopUp");
/// Takes the loading view away and says that something went wrong.
void showFailure(const QString& titleId = "010", const QString& messageId = "E001");

/// How the failure pop-up speaks of a request that the learner made.
struct FailureNotice {
    QString titleId = "010";
    /// The path's own texts for some of its result codes; every other failure says "E001".
    QHash<QString, QString> messageIds = {};
};

/// For the answer to something that the learner did: true when the server did it. Otherwise, a lost request included,
/// the failure pop-up says so in place of the loading view, so that the tap does not seem to have done nothing and the
/// learner can try again.
bool succeededOrTold(const Answer& answer, const FailureNotice& failure = {});
/// Fills a yes/no pop-up and shows it in front. `yes` is dropped when `owner` is gone.
void askYesNo(Component& owner, const Notice& question, std::function<void()> yes,
              const QString& popup = "WindowOkCancelPopUp");
/// The same with an answer for "No" too. The back key only closes the pop-up.
void askYesOrNo(Component& owner, const Notice& question, std::function<void()> yes, std::function<void()> no,
                const QString& popup = "WindowOkCancelPopUp");
/// Says that the coins do not suffice, and offers the shop.
void showCoinShortage(const QString& titleId = "032", const QString& messageId = "E014");

} // namespace velmora
