import QtQuick
import Velmora

Popup {
    name: "WindowReviewPopup4"
    components: ["WindowReviewPopup4Control"]
    picture: "mascot-happy-2"

    PopupTitle { textId: "Review_ShareTitle" }
    PopupMessage { textId: "Review_ShareMessage" }
    HStack {
        paddingTop: 8
        ChannelButton { name: "btnTwitter"; release: "OnClick_Twitter"; icon: "tag"; tint: Theme.night; textId: "Review_Twitter" }
        ChannelButton { name: "btnLine"; release: "OnClick_Line"; icon: "chat"; tint: Theme.success; textId: "Review_Line" }
        ChannelButton { name: "btnFacebook"; release: "OnClick_Facebook"; icon: "thumb_up"; tint: Theme.blue; textId: "Review_Facebook" }
        ChannelButton { name: "btnEmail"; release: "OnClick_Email"; icon: "mail"; tint: Theme.amber; textId: "Review_Email" }
    }
    Button { name: "btnCancel"; textId: "Review_Never"; release: "OnClick_Cancel"; width: 784; color: Theme.blueTint }
}
