import QtQuick
import Velmora

// Goes inside a ScrollView, after its content.
Box {
    name: "Scrollbar"
    active: parent.shownShare < 1; floating: true
    pin: Qt.AlignTop | Qt.AlignRight
    posX: -6; posY: -parent.passedShare * parent.height
    width: 10; height: parent.shownShare * parent.height; radius: Theme.pill
    color: Theme.slate; opacity: 0.45
}
