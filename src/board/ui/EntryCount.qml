import QtQuick
import Velmora

Label {
    property alias icon: icon.glyph
    property alias iconColor: icon.color

    pin: Qt.AlignLeft; posX: 80; fontSize: Theme.caption; wrap: false; color: Theme.softInk

    Icon { id: icon; pin: Qt.AlignLeft; posX: -46; width: 36 }
}
