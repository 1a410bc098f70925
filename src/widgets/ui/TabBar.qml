import QtQuick
import Velmora

// The white bar at the foot of a scene; see placeTabBar. Its own position lies below the screen, and its tabs are
// drawn `tabY` above that.
Node {
    readonly property real tabY: 250

    name: "BottomMenu"
    builtIn: ["ui_language_control"]
    posY: -1125; width: 1080; height: 0

    Box {
        pin: Qt.AlignTop; posY: 335; width: Viewport.width; height: Theme.bleed; radius: 48; bottomRadius: 0
        borderWidth: 2; borderColor: Theme.line; blocksTouch: true
    }
}
