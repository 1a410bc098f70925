import QtQuick
import Velmora

Box {
    property alias fontSize: label.fontSize
    readonly property bool empty: label.text === ""
    property alias ink: label.color
    width: 180; height: 220; radius: Theme.chipRadius; color: Theme.blueTint
    Label { id: label; posY: fontSize * 0.05; fontSize: 140; bold: true; lineHeight: 1; wrap: false; color: Theme.blue }
}
