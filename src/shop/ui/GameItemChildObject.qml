import QtQuick
import Velmora

// One item of the shop. Its price button, "cash_amount", may also show the former price, struck through.
Box {
    property alias picture: picture.source
    property alias remarkId: remark.textId

    name: "GameItemChildObject"
    width: 936; height: 184; radius: Theme.cardRadius; color: Theme.page

    Picture { id: picture; name: "ItemImage"; source: "Item/item_package"; pin: Qt.AlignLeft; posX: 24; width: 136; height: 136 }
    VStack {
        pin: Qt.AlignLeft; posX: 184
        Label { name: "item_name"; width: 450; height: 66; align: Qt.AlignLeft; fontSize: Theme.button; bold: true; wrap: false }
        Label { id: remark; name: "remark"; width: 450; align: Qt.AlignLeft; fontSize: Theme.caption; lineHeight: 1.2; color: Theme.softInk }
    }
    Box {
        name: "cash_amount"
        pin: Qt.AlignRight; posX: -24; width: 268; height: 128; radius: Theme.chipRadius; color: Theme.amber

        Node {
            posY: -15
            Label { name: "cash_amount"; width: 240; height: 56; fontSize: 40; bold: true; wrap: false }
            Label { id: former; name: "cash_amount_sales"; posY: 46; fontSize: Theme.caption; wrap: false }
            Box { name: "cash_amount_sales_image1"; posY: 44; width: former.width + 12; height: 4; color: Theme.red }
        }
    }
    Box {
        name: "cash_amount_sales_image2"
        pin: Qt.AlignRight; posX: -8; posY: 60; width: 56; height: 56; radius: Theme.pill; color: Theme.red
        Icon { glyph: "percent"; width: 36; color: Theme.white }
    }
}
