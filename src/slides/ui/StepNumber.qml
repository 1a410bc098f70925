import QtQuick
import Velmora

// On a tutorial slide: the order in which to try the buttons.
Box {
    property alias text: label.text
    name: "NumberText"
    pin: Qt.AlignTop | Qt.AlignLeft; posX: -10; posY: 18; width: 60; height: 60; radius: Theme.pill
    color: Theme.amber; borderWidth: 4; borderColor: Theme.white
    Label { id: label; fontSize: Theme.caption; bold: true }
}
