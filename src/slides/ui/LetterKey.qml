import QtQuick
import Velmora

// One key of a letter pad, as large as the pad says.
Box {
    id: key
    width: parent?.keyWidth ?? 0; height: parent?.keyHeight ?? 0
    radius: Theme.chipRadius; shadowColor: Theme.shadow
    Label {
        pin: Qt.AlignBottom; posY: key.height * 0.07; width: key.width - 8; height: 56
        fontSize: Theme.label; minFontSize: 24; wrap: false; color: Theme.softInk
    }
    Node {
        name: "ButtonIcon"; fill: true
        Picture { posY: key.height * 0.13; width: Math.min(key.width - 16, key.height - 64); height: width }
    }
    Node {
        name: "StarIcon"
        pin: Qt.AlignTop | Qt.AlignRight; posX: 14; posY: 20; width: 84; height: 84
        Picture { source: "star"; width: 68; height: 68 }
    }
}
