import QtQuick
import Velmora

// A page of a strip, with its close button. The host's panel lies behind it and gives the colour.
Node {
    width: 1080; height: 1920
    builtIn: ["slide_info", "swipe_move_horizontal", "slide_layout_resize", "ui_language_control"]

    IconButton { name: "btnBack"; pin: Qt.AlignTop | Qt.AlignLeft; posX: 32; posY: -32; icon: "close" }
}
