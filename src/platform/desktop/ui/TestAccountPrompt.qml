import QtQuick
import Velmora

Box {
    name: "TestAccountPrompt"
    fill: true
    color: Theme.dim
    blocksTouch: true

    StackCard {
        width: 880; radius: Theme.popupRadius; spacing: 32; paddingTop: 64; paddingBottom: 56

        PopupTitle { name: "AccountTitle" }
        PopupMessage { text: "Enter any name for a test account. The same name gives the same account." }
        TextField { name: "AccountName"; width: 784; maxLength: 64 }
        HStack {
            spacing: 24

            Button { name: "btnAccountCancel"; text: "Cancel"; width: 380; color: Theme.blueTint }
            Button { name: "btnAccountOk"; text: "Sign in"; width: 380 }
        }
    }
}
