/*
 * Buys an item for coins, either directly or after the learner agrees in the offer pop-up. The
 * pop-up's callback leads to the request, and the answer leads to a reload of the user or to a
 * notice. The loading view goes up before the request and stays through the reload; a refusal
 * takes it away before its pop-up is shown.
 */
#include "widgets/purchase.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/log.h"
#include "core/self_check_control.h"
#include "core/server.h"
#include "widgets/controller.h"

namespace velmora {
namespace {

void BuyGameItemCallBack(Component& owner, const Answer& answer, const std::function<void()>& bought)
{
    logDebug(QString("Purchase: %1 %2").arg(answer.status()).arg(answer.text()));
    // A lost request leaves the result empty, which ends at "E001" like an unknown code.
    const QString result = answer.arrived() ? answer.result() : QString();
    if (result == "OK") {
        if (bought)
            bought();
        CommonUtility::markHoldingsStale(Holdings::CoinsAndItems);
        // Until the user is in again, what was bought still looks for sale.
        reloadUser(owner, hideLoading, hideLoading);
        return;
    }
    hideLoading();
    if (result == "-2") {
        showCoinShortage();
    } else {
        showFailure("032", result == "-1" ? "E013" : "E001");
    }
}

} // namespace

void BuyGameItem(Component& owner, const QString& item_seq, std::function<void()> bought)
{
    showLoading(); // a second tap must not reach what is being bought
    request(owner, "/user/buy/gameitem", Body().user().text("item_seq", item_seq).signedIn(),
            [&owner, bought = std::move(bought)](const Answer& answer) { BuyGameItemCallBack(owner, answer, bought); });
}

void offerPurchase(Component& owner, const ShopItem& offer)
{
    const QString price = "・" + tr("035") + " :  " + withUnitAttached(QString::number(offer.price), "012");
    auto& popup = sceneNode("WindowBuyItemPopUp").get<WindowBuyitemPopup>();
    popup.SetDetailData({{"item_seq", offer.seq}, {"item_name", offer.name}, {"item_price", price}});
    // The id is copied, since `offer` may be gone when the learner taps; the guard covers `owner`.
    popup.Confirm(owner.guard([&owner, buy_gameitem_seq = offer.seq] {
        BuyGameItem(owner, buy_gameitem_seq,
                    [] { showInfo({.title = tr("032"), .message = tr("M007"), .picture = false}); });
    }));
    showPanel(popup.node());
}

} // namespace velmora
