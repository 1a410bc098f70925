import QtQuick
import Velmora

// The author, the date and the text of a post, a reply or a question, hanging from the top edge of its row.
// The code gives the text its height; the children are placed from `foot`, which lies `footGap` below the text.
Node {
    id: body
    default property alias footer: foot.data
    property alias textName: text.name
    property alias dateName: date.name
    property real textY: -100
    property real pictureY: -150
    property real footGap
    readonly property real textHeight: text.height

    pin: Qt.AlignTop; width: parent.width

    Avatar { width: 140; pin: Qt.AlignLeft; posX: 24; posY: body.pictureY }
    HStack {
        pin: Qt.AlignLeft; posX: 204; posY: -50; spacing: 12

        Label {
            name: "user_name"
            maxWidth: body.width - 524 - (badge.scale > 0 ? badge.width + 12 : 0)
            fontSize: 40; bold: true; wrap: false
        }
        BadgeTag { id: badge; maxTextWidth: 230 }
    }
    Label { id: date; pin: Qt.AlignRight; posX: -36; posY: -50; fontSize: Theme.caption; color: Theme.softInk }
    Label {
        id: text
        pin: Qt.AlignLeft | Qt.AlignTop; posX: 204; posY: body.textY; width: body.width - 240; height: 160
        align: Qt.AlignLeft | Qt.AlignTop; lineHeight: 0.85 // for measuring only; see showText
    }
    Node { id: foot; posY: body.textY - text.height - body.footGap; width: body.width }
}
