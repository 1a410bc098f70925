import QtQuick
import Velmora

Box {
    name: "AdBanner"
    pin: Qt.AlignBottom
    width: Viewport.width; height: 125 + Viewport.bottomInset
    color: Theme.ink
    blocksTouch: true

    HStack {
        pin: Qt.AlignTop; height: 125; spacing: 24

        Tag { name: "AdTag"; text: "Ad"; color: Theme.amber }
        Label { text: "Test advertisement"; fontSize: Theme.label; bold: true; color: Theme.white }
    }
}
