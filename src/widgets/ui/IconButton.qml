import QtQuick
import Velmora

// A round button with one icon. With `color: Theme.clear` only the icon shows.
Box {
    id: button
    property alias icon: icon.glyph
    property alias iconSize: icon.width
    property color ink: Theme.inkOn(color)

    width: 104; height: width; radius: Theme.pill
    shadowColor: Theme.glowOf(color); shadowDrop: 8

    Icon { id: icon; name: "Icon"; width: Math.max(56, button.width * 0.48); color: button.ink }
}
