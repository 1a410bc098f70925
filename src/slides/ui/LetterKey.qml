import QtQuick
import Velmora

// One key of a letter pad. The pad decides its size, and centres each of its rows.
Box {
    id: key
    property int place
    readonly property Node pad: parent
    readonly property int row: pad ? place / pad.columns : 0
    readonly property int rowLength: pad ? Math.min(pad.columns, pad.keyCount - row * pad.columns) : 0

    pin: Qt.AlignTop
    posX: pad ? (place % pad.columns - (rowLength - 1) / 2) * (width + pad.gap) : 0
    posY: pad ? -row * (height + pad.gap) : 0
    width: pad?.keyWidth ?? 0; height: pad?.keyHeight ?? 0
    radius: Theme.chipRadius; shadowColor: Theme.shadow

    Label {
        pin: Qt.AlignBottom; posY: key.height * 0.07; width: key.width - 8; height: 56
        fontSize: Theme.label; minFontSize: 24; wrap: false; color: Theme.softInk
    }
    Node {
        name: "ButtonIcon"; fill: true
        Picture { posY: key.height * 0.12; width: Math.min(240, key.width - 16, key.height - 64); height: width }
    }
    Node {
        name: "StarIcon"
        pin: Qt.AlignTop | Qt.AlignRight; posX: 14; posY: 20; width: 84; height: 84
        Picture { source: "star"; width: 68; height: 68 }
    }
}
