import QtQuick
import Velmora

// A full-screen view. Its children are laid out in the 1080 x 1920 frame; its colour covers the whole screen and
// takes every touch. It starts hidden unless it is given `posX: 0`.
Node {
    id: panel
    property alias bottomColor: backdrop.bottomColor
    // "closes", "holds" or "passes": what the back key does while the panel is open (widgets/panels.h).
    property string backKey: "closes"

    width: 1080; height: 1920
    posX: Theme.parked
    color: Theme.page
    builtIn: ["ClosablePanel", "ui_language_control"]

    // A little wider than the screen, because a page that slides in stops just short of the centre.
    Box { id: backdrop; width: Viewport.width + 16; height: Viewport.height; color: panel.color; blocksTouch: true }
}
