import QtQuick
import Velmora

Popup {
    name: "WindowReviewPopup4"
    components: ["WindowReviewPopup4Control"]
    picture: "mascot-happy-2"

    component Channel: Node {
        property alias icon: disc.icon
        property alias tint: disc.color
        property alias textId: label.textId
        width: 196; height: 220

        IconButton { id: disc; pin: Qt.AlignTop; width: 144 }
        Label { id: label; pin: Qt.AlignBottom; fontSize: Theme.caption; bold: true; wrap: false }
    }

    PopupTitle { textId: "Review_ShareTitle" }
    PopupMessage { textId: "Review_ShareMessage" }
    HStack {
        paddingTop: 8
        Channel { name: "btnTwitter"; release: "OnClick_Twitter"; icon: "tag"; tint: Theme.night; textId: "Review_Twitter" }
        Channel { name: "btnLine"; release: "OnClick_Line"; icon: "chat"; tint: Theme.success; textId: "Review_Line" }
        Channel { name: "btnFacebook"; release: "OnClick_Facebook"; icon: "thumb_up"; tint: Theme.blue; textId: "Review_Facebook" }
        Channel { name: "btnEmail"; release: "OnClick_Email"; icon: "mail"; tint: Theme.amber; textId: "Review_Email" }
    }
    Button { name: "btnCancel"; textId: "Review_Never"; release: "OnClick_Cancel"; width: 784; color: Theme.blueTint }
}
