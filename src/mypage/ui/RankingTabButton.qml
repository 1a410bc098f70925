import QtQuick
import Velmora

// The controller colours its icon, and the rest of its look follows from that.
Box {
    id: tab
    property alias icon: icon.glyph
    property alias textId: label.textId
    readonly property bool current: Qt.colorEqual(icon.color, Theme.amber)

    width: 144; height: 160; radius: Theme.chipRadius
    color: current ? Theme.ink : Theme.white

    Icon { id: icon; name: "Icon"; posY: 26 }
    Label {
        id: label
        posY: -40; width: tab.width
        fontSize: Theme.caption; bold: tab.current; wrap: false; color: tab.current ? Theme.white : Theme.softInk
    }
}
