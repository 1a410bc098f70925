import QtQuick
import Velmora

// Stands in for a provider's sign-in: the title of the provider that asks is shown.
Box {
    name: "TestAccountPrompt"
    builtIn: ["ui_language_control"]
    fill: true
    color: Theme.dim
    blocksTouch: true

    StackCard {
        width: 880; radius: Theme.popupRadius; spacing: 32; paddingTop: 64; paddingBottom: 56

        PopupTitle { name: "GoogleTitle"; textId: "SignIn_Google"; text: "Sign in with Google"; active: false }
        PopupTitle { name: "AppleTitle"; textId: "SignIn_Apple"; text: "Sign in with Apple"; active: false }
        PopupMessage {
            textId: "TestAccount_Message"; text: "Enter any name for a test account. The same name gives the same account."
        }
        TextField { name: "AccountName"; width: 784; maxLength: 64 }
        HStack {
            spacing: 24

            Button { name: "btnAccountCancel"; textId: "Common_Cancel"; text: "Cancel"; width: 380; color: Theme.blueTint }
            Button { name: "btnAccountOk"; textId: "TestAccount_SignIn"; text: "Sign in"; width: 380 }
        }
    }
}
