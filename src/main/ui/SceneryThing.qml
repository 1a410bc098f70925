import QtQuick
import Velmora

// x from the centre, y from the top; a thing shows only where there is land for it.
Picture {
    required property var modelData
    property real length
    active: modelData[2] + height < length
    source: "scenery-" + modelData[0]
    pin: Qt.AlignTop; posX: modelData[1]; posY: -modelData[2]; width: modelData[3]; height: width
}
