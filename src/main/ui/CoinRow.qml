import QtQuick
import Velmora

// A dated line with an amount of coins. Its users name its title and its amount.
Card {
    property alias titleName: title.name
    property alias amountName: amount.name

    width: 888; height: 152

    Label {
        id: title
        pin: Qt.AlignLeft; posX: 40; posY: 24; width: 540; height: 64
        align: Qt.AlignLeft; bold: true; wrap: false
    }
    Label { name: "create_date"; pin: Qt.AlignLeft; posX: 40; posY: -32; fontSize: Theme.caption; color: Theme.softInk }
    Label {
        id: amount
        pin: Qt.AlignRight; posX: -40; width: 260; height: 64
        align: Qt.AlignRight; bold: true; wrap: false; color: Theme.blue
    }
}
