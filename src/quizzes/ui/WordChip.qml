import QtQuick
import Velmora

Box {
    id: chip
    readonly property bool used: Qt.colorEqual(color, Theme.used)

    pin: Qt.AlignLeft; height: 136; radius: Theme.chipRadius
    borderWidth: used ? 0 : 3; borderColor: Theme.creamEdge
    shadowColor: used ? Theme.clear : Theme.creamEdge; shadowDrop: 8

    Label { fontSize: 62; bold: true; wrap: false; color: chip.used ? Theme.inactiveTab : Theme.ink }
}
