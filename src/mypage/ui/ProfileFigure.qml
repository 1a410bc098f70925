import QtQuick
import Velmora

// A figure over its caption.
Box {
    property alias icon: icon.glyph
    property alias ink: icon.color
    property alias captionId: caption.textId
    width: 400; height: 160; radius: Theme.chipRadius
    Box { pin: Qt.AlignLeft; posX: 24; width: 92; height: 92; radius: Theme.pill; Icon { id: icon } }
    Label {
        pin: Qt.AlignLeft; posX: 136; posY: 24; width: 252; height: 72
        align: Qt.AlignLeft; fontSize: Theme.button; bold: true; wrap: false
    }
    Label {
        id: caption
        pin: Qt.AlignLeft; posX: 136; posY: -34; width: 252
        align: Qt.AlignLeft; fontSize: Theme.caption; wrap: false; color: Theme.softInk
    }
}
