import QtQuick
import Velmora

// A panel of the personal page with a header and, below it, a column that scrolls. Its children go into the column,
// "Rows". The panel's controller offers "onClick_btnBack".
Panel {
    id: panel
    default property alias rows: column.data
    property alias titleName: header.titleName
    property alias textId: header.textId
    property alias spacing: column.spacing
    property alias paddingBottom: column.paddingBottom
    /// What stays in place in front of the column, and what goes with the header.
    property alias overlay: overlay.data
    property alias headerItems: headerItems.data

    ScrollView {
        name: "ScrollView"
        pin: Qt.AlignTop; posY: -172; width: Viewport.width; height: 1748
        VStack { id: column; name: "Rows"; width: parent.width; spacing: 24; paddingTop: 32; paddingBottom: 64 }
        Scrollbar {}
    }
    Node { id: overlay; fill: true }
    Header {
        id: header
        titleName: "TitleText"; back: "onClick_btnBack"
        Node { id: headerItems; fill: true }
    }
}
