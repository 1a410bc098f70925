import QtQuick
import Velmora

Box {
    name: "AdBanner"
    builtIn: ["ui_language_control"]
    pin: Qt.AlignBottom
    width: Viewport.width; height: 125 + Viewport.bottomInset
    color: Theme.ink
    blocksTouch: true

    HStack {
        pin: Qt.AlignTop; height: 125; spacing: 24

        Tag { name: "AdTag"; textId: "TestAd_Tag"; text: "Ad"; color: Theme.amber }
        Label {
            textId: "TestAd_Banner"; text: "Test advertisement"; maxWidth: 760
            fontSize: Theme.label; bold: true; color: Theme.white
        }
    }
}
