import QtQuick
import Velmora

// One line of the voice help: a button as the page shows it, and what it is for.
Node {
    property alias icon: sample.icon
    property alias textId: label.textId
    property alias tint: sample.color
    width: 784; height: 132
    IconButton { id: sample; pin: Qt.AlignLeft; width: 112; color: Theme.blue; ink: Theme.white; shadowColor: Theme.clear }
    Label { id: label; pin: Qt.AlignRight; width: 640; height: 132; align: Qt.AlignLeft; fontSize: 40; lineHeight: 1.25 }
}
