import QtQuick
import Velmora

// A round button that floats beside the road, with its name below it.
Node {
    property alias icon: disc.icon
    property alias tint: disc.color
    property alias textId: label.textId

    width: 150; height: 176

    IconButton { id: disc; pin: Qt.AlignTop; width: 124 }
    Tag { id: label; pin: Qt.AlignBottom; height: 54; fontSize: Theme.caption; color: Theme.white }
}
