import QtQuick
import Velmora

Popup {
    name: "WindowConfirmPopUp"
    components: ["window_popup_control"]
    picture: "mascot-sad-1" // or glad; see Notice

    PopupTitle { name: "WindowTitle" }
    // The message may be a whole error page, which must not push the button off the screen.
    ScrollView {
        width: 784; height: Math.min(message.height + 16, 900)
        PopupMessage { id: message; name: "WindowsMessage" }
    }
    Button { name: "btnClose"; textId: "Common_OK"; release: "OnClick_Close"; width: 784 }
}
