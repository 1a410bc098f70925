import QtQuick
import Velmora

// One choice of a menu: an icon in a tinted disc, a label, and a chevron while it leads somewhere.
Box {
    id: row
    property alias textId: label.textId
    property alias icon: icon.glyph
    property color ink: Theme.blue
    /// Room at the right, for something in place of the chevron.
    property real accessoryWidth: 56

    width: 1000; height: 128; radius: Theme.cardRadius

    Box {
        pin: Qt.AlignLeft; posX: 32; width: 84; height: 84; radius: Theme.pill
        color: Qt.tint(Theme.white, Qt.alpha(row.ink, 0.12))
        Icon { id: icon; width: 48; color: row.ink }
    }
    Label {
        id: label
        pin: Qt.AlignLeft; posX: 144; width: row.width - 196 - row.accessoryWidth; height: row.height - 8
        align: Qt.AlignLeft; bold: true; lineHeight: 1.2
    }
    Icon {
        active: row.release !== ""
        pin: Qt.AlignRight; posX: -32
        glyph: row.interactable ? "chevron_right" : "check_circle"; color: row.interactable ? Theme.softInk : Theme.success
    }
}
