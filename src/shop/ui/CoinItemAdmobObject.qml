import QtQuick
import Velmora

GameItemChildObject {
    name: "CoinItemAdmobObject"
    components: ["ui_language_control"]
    picture: "Item/item_no_ads"; remarkId: "Shop_NoAdsRemark"; color: Theme.blueTint
}
