import QtQuick
import Velmora

// A tutorial panel that points at a button of the page. It takes no touches.
Node {
    id: help
    required property Node target
    property alias textId: label.textId
    property bool below
    /// How far from the middle of the page the bubble may reach.
    property real edge: 500
    /// From the button's centre to the bubble's tip.
    property real distance: target.height / 2 + 20
    /// From the button's centre to the near edge of the bubble's box, where a taller neighbour needs more room.
    property real clearance
    readonly property real gap: 22
    readonly property real side: below ? -1 : 1
    readonly property real tipX: target.x + target.width / 2 - parent.width / 2
    readonly property real tipY: parent.height / 2 - target.y - target.height / 2
        + side * Math.max(distance, clearance - gap) - posY

    posX: Theme.parked

    Box { posX: help.tipX; posY: help.tipY + help.side * 28; width: 44; height: 44; radius: 6; rotation: 45; color: Theme.night }
    Box {
        readonly property real reach: help.edge - width / 2
        posX: Math.max(-reach, Math.min(reach, help.tipX)); posY: help.tipY + help.side * (height / 2 + help.gap)
        width: label.width + 72; height: label.height + 44; radius: Theme.chipRadius; color: Theme.night
        Label { id: label; name: "Hint"; maxWidth: 700; fontSize: 38; bold: true; lineHeight: 1.3; color: Theme.white }
    }
}
