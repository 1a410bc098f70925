import QtQuick
import Velmora

// A disc with its name below, for a place to share to or to visit.
Node {
    property alias icon: disc.icon
    property alias tint: disc.color
    property alias textId: label.textId
    property alias bold: label.bold

    width: 196; height: disc.height + 68

    IconButton { id: disc; pin: Qt.AlignTop; width: parent.width - 52 }
    Label { id: label; pin: Qt.AlignBottom; fontSize: Theme.caption; bold: true; wrap: false }
}
