import QtQuick
import Velmora

MenuRow {
    property alias switchName: toggle.name
    property alias changed: toggle.changed
    height: 152; accessoryWidth: toggle.width
    Switch { id: toggle; pin: Qt.AlignRight; posX: -36 }
}
