import QtQuick
import Velmora

StackCard {
    name: "MovieRow"
    components: ["ui_language_control"]
    paddingX: 24; paddingTop: 24; paddingBottom: 36; spacing: 12

    Node {
        width: 952; height: 488

        Box {
            pin: Qt.AlignTop; width: 952; height: 476; radius: Theme.pictureRadius; color: Theme.sky
            Picture { name: "MovieImage"; source: "city-seoul"; width: 952; height: 476; radius: Theme.pictureRadius; fit: Picture.Cover }
        }
        IconButton {
            pin: Qt.AlignRight | Qt.AlignBottom; posX: -32; posY: -56; width: 140
            icon: "play_arrow"; iconSize: 80; color: Theme.blue; borderWidth: 8; borderColor: Theme.white
        }
        NewTag { pin: Qt.AlignTop | Qt.AlignLeft; posX: 20; posY: -20 }
    }
    Label {
        name: "slide_title"
        pin: Qt.AlignLeft; posX: 16; width: 740; align: Qt.AlignLeft; fontSize: Theme.button; bold: true
    }
    Label { name: "slide_desc"; width: 920; align: Qt.AlignLeft; fontSize: Theme.label; color: Theme.softInk }
}
