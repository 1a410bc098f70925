import QtQuick
import Velmora

// A pill. Its colour decides its ink and its glow: blue is primary, blueTint secondary, amber a reward, red
// destructive, grey not available. Its label is the node NAME + "Text".
Box {
    id: button
    property alias text: label.text
    property alias textId: label.textId
    property int fontSize: Theme.button
    property alias icon: icon.glyph
    property color ink: Theme.inkOn(color)

    width: 600; height: 136; radius: Theme.pill
    color: Theme.blue
    shadowColor: Theme.glowOf(color); shadowDrop: height > 100 ? 14 : 8; shadowInset: 16

    HStack {
        spacing: 12
        Icon { id: icon; name: "Icon"; active: glyph !== ""; width: button.fontSize + 10; color: button.ink }
        Label {
            id: label
            name: button.name + "Text"
            maxWidth: button.width - button.height * 0.4 - (icon.active ? icon.width + 12 : 0)
            fontSize: button.fontSize; bold: true; wrap: false; color: button.ink
        }
    }
}
