import QtQuick
import Velmora

// What every row of a ranking has: picture, name, badge and value. The space at its left is the row's own.
Card {
    width: 1032; height: 152

    Avatar { pin: Qt.AlignLeft; posX: 136; hasMedal: false }
    VStack {
        pin: Qt.AlignLeft; posX: 284; width: 410; spacing: 2
        Label {
            name: "user_name"; width: 410; height: 66
            align: Qt.AlignLeft; fontSize: Theme.button; bold: true; wrap: false
        }
        BadgeTag { pin: Qt.AlignLeft }
    }
    Label {
        name: "rangking_data"
        pin: Qt.AlignRight; posX: -32; width: medal.scale > 0 ? 200 : 296; height: 80
        align: Qt.AlignRight; bold: true; wrap: false; color: Theme.blue
    }
    Picture { id: medal; name: "MedalImage"; scale: 0; posX: 230; width: 104; height: 104 }
}
