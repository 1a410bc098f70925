import QtQuick
import Velmora

// The replies of a post, on a tray that comes out from under its card.
Node {
    id: group
    readonly property real trayHeight: parent ? parent.height + posY : 0

    name: "CommentGroup"
    components: ["BoardReplyMgmt", "ui_language_control"]
    pin: Qt.AlignTop; width: 1032; height: 780; scale: 0; active: false

    // In two pieces, because a rounded box as tall as a long thread would be one huge texture.
    Box { pin: Qt.AlignTop; posY: 44; width: group.width; height: group.trayHeight; color: Theme.stamp }
    Box {
        pin: Qt.AlignTop; posY: height - group.trayHeight; width: group.width; height: 2 * Theme.cardRadius
        radius: Theme.cardRadius; color: Theme.stamp
    }

    Tag { active: empty.scale === 0; pin: Qt.AlignTop; posY: -68; height: 80; icon: "forum"; textId: "058"; color: Theme.white }
    VStack {
        name: "BoardReplyParent"
        pin: Qt.AlignTop; posY: -210; width: group.width; spacing: 30; paddingBottom: 30
        MoreButton { color: Theme.white; ink: Theme.blue }
    }
    VStack {
        id: empty
        name: "NoReplies"
        posY: -30; spacing: 16

        Picture { source: "mascot-sad-1"; width: 360; height: 360 }
        Label { textId: "Board_NoReplies"; width: 900; color: Theme.softInk }
    }
}
