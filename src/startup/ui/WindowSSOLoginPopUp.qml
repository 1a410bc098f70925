import QtQuick
import Velmora

// Links the account to Google or Apple. It brings the bridge that does the linking.
Popup {
    id: popup

    name: "WindowSSOLoginPopUp"
    picture: "logo-mark"; pictureSize: 156

    PopupTitle { textId: "SignIn_Title" }
    PopupMessage { textId: "SignIn_Message" }
    Node {
        width: popup.contentWidth; height: choices.offersApple ? 410 : 186

        SignInButtons { id: choices; posY: offersApple ? 12 : 125; buttonWidth: popup.contentWidth }
    }
    Button { name: "btnClose"; textId: "Common_Close"; release: "closePanel"; width: 784; color: Theme.blueTint }
    Node { name: "GoogleAuthBridge"; components: ["GoogleAuthBridge"]; floating: true }
}
