import QtQuick
import Velmora

// A count after its icon: of likes, unless it is given another icon.
Label {
    property alias icon: icon.glyph
    property alias iconColor: icon.color

    pin: Qt.AlignLeft; posX: 80; fontSize: Theme.caption; wrap: false; color: Theme.softInk

    Icon { id: icon; pin: Qt.AlignLeft; posX: -46; width: 36; glyph: "favorite"; color: Theme.red }
}
