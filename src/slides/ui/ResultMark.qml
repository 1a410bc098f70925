import QtQuick
import Velmora

// The round mark of a passed voice slide or, with `skipped`, of a skipped one.
Box {
    id: mark
    property bool skipped
    width: 84; height: width; radius: Theme.pill
    color: skipped ? Theme.amber : Theme.success; borderWidth: 5; borderColor: Theme.white
    Icon { glyph: mark.skipped ? "redo" : "check"; width: mark.width * 0.6; color: Theme.inkOn(mark.color) }
}
