import QtQuick
import Velmora

Popup {
    name: "WindowBuyItemPopUp"
    components: ["WindowBuyitemPopup"]
    picture: "Item/item_package"; pictureNodeName: "ItemImage"

    PopupTitle { name: "ItemTitle" }
    Tag { name: "PriceMessage"; picture: "coin"; color: Theme.amberTint; height: 96; fontSize: Theme.button }
    PopupButtons { noTextId: "Common_Cancel"; yesTextId: "Common_Buy" }
}
