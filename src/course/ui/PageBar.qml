import QtQuick
import Velmora

// The strip at the foot of a page. The page dots go over it, not into it: a tall screen moves each by its own name.
Node {
    id: bar
    name: "BottomBackImage"
    pin: Qt.AlignBottom; width: 1080; height: 144; color: Theme.blue

    Box {
        pin: Qt.AlignTop; width: Viewport.width + 16; height: bar.height + Theme.bleed
        radius: 48; bottomRadius: 0; color: bar.color; blocksTouch: true
    }
}
