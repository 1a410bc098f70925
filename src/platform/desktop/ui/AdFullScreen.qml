import QtQuick
import Velmora

Box {
    property alias title: titleLabel.text
    property alias note: noteLabel.text
    property alias picture: art.source

    name: "AdFullScreen"
    fill: true
    color: Theme.ink
    blocksTouch: true

    Tag {
        name: "AdTag"; text: "Ad"; color: Theme.amber
        pin: Qt.AlignTop | Qt.AlignLeft; posX: 48; posY: -68 - Viewport.topInset
    }
    IconButton {
        name: "btnAdClose"; icon: "close"; width: 120
        pin: Qt.AlignTop | Qt.AlignRight; posX: -40; posY: -40 - Viewport.topInset
    }
    StackCard {
        width: 880; paddingTop: 64; paddingBottom: 64

        Picture { id: art; width: 420; height: 420; source: "city-seoul" }
        PopupTitle { id: titleLabel; text: "Test advertisement" }
        PopupMessage { id: noteLabel; name: "AdNote"; text: "On a phone, a full-screen ad appears here." }
    }
}
