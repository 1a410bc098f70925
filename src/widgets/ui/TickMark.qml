import QtQuick
import Velmora

// The face of a tick box.
Box {
    id: mark
    property bool checked

    name: "Background"
    width: 64; height: 64; radius: 18
    borderWidth: 5; borderColor: checked ? Theme.blue : Theme.slate
    Box {
        active: mark.checked; fill: true; radius: mark.radius; color: Theme.blue
        Icon { glyph: "check"; width: 52; color: Theme.white }
    }
}
