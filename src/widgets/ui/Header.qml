import QtQuick
import Velmora

// The blue bar at the top of a view. Move this one node on a tall screen: its title and buttons go with it.
// The back button, "btnBack", shows when `back` names a handler.
Node {
    property alias titleName: title.name
    property alias textId: title.textId
    property alias titleWidth: title.width
    property alias back: back.release
    property alias backIcon: back.icon
    property alias stripe: stripe.active

    name: "HeaderbackImage"
    pin: Qt.AlignTop
    width: Viewport.width; height: 160

    Box { pin: Qt.AlignBottom; width: parent.width; height: parent.height + Theme.bleed; color: Theme.blue; blocksTouch: true }
    Stripe { id: stripe; name: "UnderLineTop"; pin: Qt.AlignBottom; posY: -height }
    // One line, shrinking as far as the smallest size before it is cut.
    Label { id: title; width: 720; height: 130; fontSize: Theme.heading; bold: true; lineHeight: 1.2; wrap: false; color: Theme.white }
    IconButton {
        id: back
        name: "btnBack"; active: release !== ""
        pin: Qt.AlignLeft; posX: 24
        icon: "arrow_back"; iconSize: 62; color: Theme.clear; ink: Theme.white
    }
}
