import QtQuick
import Velmora

Label {
    width: 936; height: 68; align: Qt.AlignLeft | Qt.AlignBottom
    fontSize: Theme.label; bold: true; color: Theme.softInk
}
