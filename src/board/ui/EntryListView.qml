import QtQuick
import Velmora

// The list of the board or the question corner. The pill in its header leads to the other one.
Panel {
    property alias titleName: header.titleName
    property alias containerName: rows.name
    property alias linkTextId: link.textId
    property alias linkHandler: link.release

    posX: 0; backKey: "passes" // the scene itself

    // It reaches under the menu's rounded corners.
    ScrollView {
        name: "ScrollView"
        pin: Qt.AlignTop; posY: -172; width: Viewport.width; height: 1500

        VStack {
            id: rows
            width: parent.width; spacing: 28; paddingTop: 32; paddingBottom: 88
            MoreButton {}
        }
        Scrollbar {}
    }
    Header {
        id: header
        back: "OnClick_Back"; titleWidth: 500

        Button {
            id: link
            name: "HeaderMenu"
            pin: Qt.AlignRight; posX: -32; width: 220; height: 88
            fontSize: Theme.label; color: Theme.bluePressed; shadowColor: Theme.clear
        }
    }
}
