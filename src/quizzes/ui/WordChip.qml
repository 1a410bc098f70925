import QtQuick
import Velmora

// The chip takes its width and colour from its control; its face is drawn at least as wide as a touch, so that a word
// of one syllable still has room at its sides.
Node {
    id: chip
    readonly property bool used: Qt.colorEqual(color, Theme.used)

    pin: Qt.AlignLeft; height: 136

    Box {
        width: Math.max(chip.width, 120); height: chip.height; radius: Theme.chipRadius
        color: chip.color
        borderWidth: chip.used ? 0 : 3; borderColor: Theme.creamEdge
        shadowColor: chip.used ? Theme.clear : Theme.creamEdge; shadowDrop: 8

        Label { fontSize: 62; bold: true; wrap: false; color: chip.used ? Theme.inactiveTab : Theme.ink }
    }
}
