import QtQuick
import Velmora

Node {
    name: "TouchBlockWindow"
    components: ["touch_block_window_control"]
    posX: Theme.parked
    width: Viewport.width; height: Viewport.height; blocksTouch: true
}
