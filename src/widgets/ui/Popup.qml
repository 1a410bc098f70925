import QtQuick
import Velmora

// A white card over a dimmed screen. Its children are stacked in the card, `contentWidth` wide.
// `picture` breaks the card's top edge, as the node "MainImage".
Panel {
    id: popup
    default property alias content: card.data
    property string picture
    property real pictureSize: 190
    property string pictureNodeName: "MainImage"
    property alias spacing: card.spacing
    readonly property real contentWidth: 784

    color: Theme.dim

    VStack {
        id: card
        width: 880
        color: Theme.white; radius: Theme.popupRadius
        spacing: 32; paddingX: 48; paddingTop: badge.active && badge.scale > 0 ? 168 : 64; paddingBottom: 56

        Box {
            id: badge
            name: popup.pictureNodeName
            active: popup.picture !== ""
            floating: true; pin: Qt.AlignTop; posY: 130
            width: 270; height: 270; radius: Theme.pill
            color: Theme.amberTint; borderWidth: 14; borderColor: Theme.white

            Picture { width: popup.pictureSize; height: width; source: popup.picture }
        }
    }
}
