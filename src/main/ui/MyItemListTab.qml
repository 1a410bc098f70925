import QtQuick
import Velmora

// The controller colours both the pill and its text.
Box {
    property alias textId: label.textId
    width: 432; height: 112; radius: Theme.pill; shadowColor: Theme.shadow; shadowDrop: 8
    Label { id: label; width: 390; height: 100; fontSize: Theme.button; bold: true; wrap: false }
}
