import QtQuick
import Velmora

Label { align: Qt.AlignLeft; wrap: false; fontSize: Theme.caption; color: Theme.softInk }
