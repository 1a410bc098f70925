import QtQuick
import Velmora

// Goes on a coloured strip, so that the white dots show. Its colour is that of the other dots; the one it has unless
// told otherwise stands out from the blue strip as a control must (3:1), and still clearly from white.
Node {
    name: "PageSlider"
    components: ["slide_page_control"]
    width: 720; height: 40; color: Qt.tint(Theme.blue, "#99FFFFFF")

    Node { name: "Dots"; fill: true }
}
