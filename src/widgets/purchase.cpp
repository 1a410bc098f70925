#include "widgets/purchase.h"

#include "core/server.h"
#include "widgets/controller.h"

namespace velmora {
namespace {

void BuyGameItem(Component& owner, const QString& item_seq, const std::function<void()>& bought)
{
    request(owner, "/user/buy/gameitem", Body().user().text("item_seq", item_seq).signedIn(),
            [bought](const Answer& answer) {
                const QString result = answer.arrived() ? answer.result() : QString();
                if (result == "OK") {
                    showInfo({.title = tr("032"), .message = tr("M007"), .picture = false});
                    bought();
                } else if (result == "-2") {
                    showCoinShortage();
                } else {
                    showFailure("032", result == "-1" ? "E013" : "E001");
                }
            });
}

} // namespace

void offerPurchase(Component& owner, const ShopItem& offer, std::function<void()> bought)
{
    const QString price = "・" + tr("035") + " :  " + QString::number(offer.price) + tr("012");
    auto& popup = sceneNode("WindowBuyItemPopUp").get<WindowBuyitemPopup>();
    popup.SetDetailData({{"item_seq", offer.seq}, {"item_name", offer.name}, {"item_price", price}});
    popup.Confirm(
        owner.guard([&owner, seq = offer.seq, bought = std::move(bought)] { BuyGameItem(owner, seq, bought); }));
    showPanel(popup.node());
}

} // namespace velmora
