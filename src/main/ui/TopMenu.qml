import QtQuick
import Velmora

// Drops from the header's right corner. A tap beside it puts it away.
Node {
    name: "TopMenuBlock"
    pin: Qt.AlignTop | Qt.AlignRight; posX: -20000; posY: -150

    Box {
        name: "TopMenuShade"; release: "closeTopMenu"
        pin: Qt.AlignTop | Qt.AlignRight; posX: 150; width: Viewport.width; height: Viewport.height
        color: Theme.dim; opacity: 0.6
    }
    VStack {
        name: "TopMenuBackImage"
        pin: Qt.AlignTop | Qt.AlignRight; posX: 126; posY: -46; width: 650; height: 1050
        color: Theme.white; radius: Theme.sheetRadius; paddingTop: 40; spacing: 8; blocksTouch: true

        Box {
            width: 570; height: 144; radius: Theme.chipRadius; color: Theme.page
            Picture { source: "logo-mark"; pin: Qt.AlignLeft; posX: 24; width: 96; height: 96 }
            Label {
                name: "UserName"; textId: "Main_Menu"
                pin: Qt.AlignLeft; posX: 144; width: 410; height: 120; align: Qt.AlignLeft; fontSize: Theme.button; bold: true; wrap: false
            }
        }
        TopMenuEntry { name: "btnBookMark"; release: "OnClick_btnBook"; textId: "Main_MyWords"; icon: "bookmark"; tint: Theme.violetTint }
        TopMenuEntry { name: "btnCalendarBox"; release: "OnClick_LoginLogCalendar"; textId: "055"; icon: "event_available"; tint: Theme.successTint }
        TopMenuEntry { name: "btnItemBox"; release: "OnClick_ItemBox"; textId: "Main_ItemBox"; icon: "inventory_2"; tint: Theme.redTint }
        TopMenuEntry { name: "btnShop"; release: "OnClick_Coin"; textId: "Common_Shop"; icon: "storefront"; tint: Theme.amberTint }
        TopMenuEntry { name: "btnSetting"; release: "OnClick_btnSetting"; textId: "Main_Settings"; icon: "settings"; tint: Theme.blueTint }
        HStack {
            spacing: 20
            TopMenuLink { name: "btnBlog"; release: "OnClick_Blog"; textId: "Main_Blog"; icon: "article"; color: Theme.blueTint }
            TopMenuLink { name: "btnLine"; release: "OnClick_Line"; textId: "Review_Line"; icon: "chat"; color: Theme.successTint }
        }
        Label {
            name: "Version"; components: ["version_text"]
            floating: true; pin: Qt.AlignBottom; posY: 32; fontSize: Theme.caption; color: Theme.softInk
        }
    }
}
