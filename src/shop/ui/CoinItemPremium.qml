import QtQuick
import Velmora

GameItemChildObject {
    name: "CoinItemPremium"
    components: ["ui_language_control"]
    picture: "crown"; remarkId: "Shop_PremiumRemark"; color: Theme.amberTint
}
