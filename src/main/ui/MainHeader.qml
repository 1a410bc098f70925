import QtQuick
import Velmora

Node {
    name: "HeaderMenu"
    components: ["header_menu_control"]
    pin: Qt.AlignTop; width: Viewport.width; height: 160

    Box {
        name: "TickerText"
        pin: Qt.AlignTop; posY: -196; width: 1016; height: 80; radius: Theme.pill; shadowColor: Theme.shadow; shadowDrop: 8
        Icon { pin: Qt.AlignLeft; posX: 26; glyph: "campaign"; width: 52; color: Theme.orange }
        Label { pin: Qt.AlignLeft; posX: 92; width: 892; height: 80; align: Qt.AlignLeft; fontSize: Theme.label; wrap: false }
    }
    TopMenu {}
    Header { name: "Main_Header"; stripe: true }
    HStack {
        name: "btnCoin"; release: "OnClick_Coin"
        pin: Qt.AlignLeft; posX: 32; height: 96; radius: Theme.pill; paddingX: 14; spacing: 20
        color: Theme.bluePressed

        Picture { source: "coin"; width: 72; height: 72 }
        Label { maxWidth: 300; fontSize: Theme.button; bold: true; wrap: false; color: Theme.white }
        Icon { glyph: "add_circle"; width: 60; color: Theme.blueTint }
    }
    HStack {
        pin: Qt.AlignRight; posX: -16; spacing: 8

        HeaderBarButton {
            name: "btnQuestion"; release: "OnClick_Question"; icon: "help"
            NewDot { name: "NewIcon"; components: ["BlinkEffect"]; posX: 26; posY: 26; color: Theme.amber; borderColor: Theme.blue }
        }
        HeaderBarButton { name: "btnBoard"; release: "OnClick_Board"; icon: "forum" }
        HeaderBarButton { name: "btnNews"; release: "OnClick_News"; icon: "notifications" }
        HeaderBarButton { name: "btnTopMenu"; release: "onClick_TopMenuView"; icon: "menu" }
    }
}
