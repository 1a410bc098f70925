import QtQuick
import Velmora

Node {
    property alias icon: disc.icon
    property alias tint: disc.color
    property alias ink: disc.ink
    property alias textId: label.textId
    width: 570; height: 144

    IconButton { id: disc; pin: Qt.AlignLeft; width: 96 }
    Label { id: label; pin: Qt.AlignLeft; posX: 124; width: 390; height: 130; align: Qt.AlignLeft; bold: true; lineHeight: 1.2 }
    Icon { pin: Qt.AlignRight; glyph: "chevron_right"; color: Theme.slate }
}
