import QtQuick
import Velmora

// Shows itself when it is due; a scene only has to hold it.
Popup {
    name: "NotificationPrompt"
    components: ["NotificationGate"]
    picture: "mascot-hello"

    PopupTitle { textId: "Notifications_Title" }
    PopupMessage { textId: "Notifications_Message" }
    Button { name: "btnOpen"; textId: "Notifications_Open"; release: "openSettings"; width: 784 }
    Button { name: "btnLater"; textId: "Lobby_Later"; release: "putOff"; width: 784; color: Theme.blueTint }
}
