import QtQuick
import Velmora

// Goes on a coloured strip, so that the white dots show. Its colour is that of the other dots.
Node {
    name: "PageSlider"
    components: ["slide_page_control"]
    width: 720; height: 40; color: Theme.ink

    Node { name: "Dots"; fill: true }
}
