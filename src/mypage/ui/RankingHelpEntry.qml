import QtQuick
import Velmora

HStack {
    property alias icon: icon.glyph
    property alias titleId: title.textId
    property alias textId: text.textId
    spacing: 28
    Box {
        width: 104; height: 104; radius: Theme.pictureRadius; color: Theme.ink
        Icon { id: icon; color: Theme.amber }
    }
    VStack {
        Label { id: title; width: 652; align: Qt.AlignLeft; bold: true; lineHeight: 1.25 }
        Label { id: text; width: 652; align: Qt.AlignLeft; fontSize: Theme.label; lineHeight: 1.25; color: Theme.softInk }
    }
}
