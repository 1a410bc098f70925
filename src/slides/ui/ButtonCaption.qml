import QtQuick
import Velmora

// The word under a round button.
Label {
    pin: Qt.AlignBottom; posY: -68; width: 300; height: 56
    fontSize: Theme.caption; bold: true; wrap: false; color: Theme.softInk
}
