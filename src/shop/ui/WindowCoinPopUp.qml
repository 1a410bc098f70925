import QtQuick
import Velmora

Panel {
    name: "WindowCoinPopUp"
    components: ["cash_item_load", "RewardedVideo"]
    color: Theme.dim

    // It stays clear of the banner.
    Box {
        posY: 40; width: 1000; height: Math.min(Viewport.height - 260, 1900); radius: Theme.popupRadius
        color: Theme.page

        Box {
            pin: Qt.AlignTop; width: parent.width; height: 290; radius: parent.radius; bottomRadius: 0
            color: Theme.blue

            Tag {
                name: "Balance"; picture: "coin"
                pin: Qt.AlignLeft; posX: 32; posY: 56; height: 92; fontSize: Theme.body; maxTextWidth: 190
                color: Theme.bluePressed; ink: Theme.white
            }
            Label { textId: "Common_Shop"; posY: 56; fontSize: Theme.heading; bold: true; color: Theme.white }
            IconButton { name: "btnClose"; icon: "close"; release: "OnClick_Close"; pin: Qt.AlignRight; posX: -32; posY: 56 }

            Box {
                name: "TabItem"; release: "GetGameItemData_load"
                pin: Qt.AlignLeft | Qt.AlignBottom; posX: 32; width: 340; height: 100
                radius: Theme.chipRadius; bottomRadius: 0; color: Theme.blueTint
                Label { name: "TabItemText"; fontSize: Theme.button; bold: true }
            }
        }
        Box {
            pin: Qt.AlignTop; posY: -290; width: parent.width; height: parent.height - 290 - 216

            VStack {
                name: "EffectBackImgae"
                posY: -200; spacing: 24
                Picture { source: "mascot-hello"; width: 360; height: 360 }
                Label { name: "Waiting"; width: 880; color: Theme.softInk }
            }
            ScrollView {
                name: "ScrollView"
                width: parent.width; height: parent.height
                Node {
                    name: "ItemList"; width: parent.width
                    // Its first row stands 390 above it.
                    Node { name: "ParentObject"; pin: Qt.AlignTop; posY: -506 }
                }
                Scrollbar {}
            }
        }
        HStack {
            pin: Qt.AlignBottom; posY: 44; spacing: 24
            Button { name: "btnNoAds"; icon: "block"; textId: "033"; release: "onClick_NoAds"; width: 456; color: Theme.blueTint }
            Button { name: "btnFreeCoin"; icon: "play_circle"; textId: "M039"; release: "OnClick_btnFreeCoin"; width: 456; color: Theme.amber }
        }
    }
}
