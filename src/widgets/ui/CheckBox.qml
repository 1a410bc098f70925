import QtQuick
import Velmora

// A tick box, "Background", with an optional label to its right; give it a width for that.
Toggle {
    id: toggle
    property alias textId: label.textId
    property alias ink: label.color

    width: 64; height: 96; radius: 24; color: Theme.clear

    TickMark { pin: Qt.AlignLeft; checked: toggle.checked }
    Label {
        id: label
        name: toggle.name + "Text"
        pin: Qt.AlignLeft; posX: 84; width: toggle.width - 84; height: toggle.height
        align: Qt.AlignLeft; fontSize: Theme.label; lineHeight: 1.2; color: Theme.softInk
    }
}
