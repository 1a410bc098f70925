import QtQuick
import Velmora

// The outside sign-ins. Apple's is not offered on Android.
Node {
    id: choices

    property real buttonWidth: 880
    readonly property bool offersApple: apple.scale > 0

    name: "SSOLoginFull"
    components: ["SSOLoginScript"]
    width: buttonWidth; height: 400

    Button {
        id: apple
        name: "BtnAppleSignIn"; textId: "SignIn_Apple"; release: "AppleSignIn_Click"
        posY: 100; width: choices.buttonWidth; height: 150; color: Theme.ink; ink: Theme.white
    }
    Button {
        name: "BtnGoogleSignIn"; textId: "SignIn_Google"; release: "GoogleSignIn_Click"
        posY: -125; width: choices.buttonWidth; height: 150
        color: Theme.white; ink: Theme.ink; borderWidth: 3; borderColor: Theme.line
    }
}
