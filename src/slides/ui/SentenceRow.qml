import QtQuick
import Velmora

// A Korean sentence between its reading and its meaning. Its children are the buttons at its right.
Card {
    id: row
    default property alias buttons: buttons.data
    /// What the meaning's y counts from: 0 is the row's middle.
    property real meaningOrigin: -height / 2
    property real textWidth: 660
    width: 1000; height: 270

    Node {
        pin: Qt.AlignLeft; posX: 44; width: row.textWidth; height: row.height
        Label {
            name: "voice_kana"
            pin: Qt.AlignTop | Qt.AlignLeft; posY: -26; width: 830; height: 56 // passes above the buttons
            align: Qt.AlignLeft; fontSize: Theme.label; wrap: false; color: Theme.softInk
        }
        Node {
            name: "voice_hangul"
            width: parent.width; height: 130
            // Lower than its node, so that a second line stays clear of the reading and the meaning.
            Label {
                width: parent.width; height: parent.height - 40
                align: Qt.AlignLeft; fontSize: 64; lineHeight: 1.15; bold: true
            }
        }
        Node {
            posY: row.meaningOrigin; width: parent.width
            Label {
                name: "voice_japanese"
                width: parent.width; height: 80
                align: Qt.AlignLeft; fontSize: 40; lineHeight: 1.15; color: Theme.blue
            }
        }
    }
    HStack { id: buttons; pin: Qt.AlignRight; posX: -32; height: row.height; spacing: 20 }
}
