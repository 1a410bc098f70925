import QtQuick
import Velmora

// What the two pass-code panels share: Dali, a word of explanation, a card for the nickname and the code, and a button.
ScrollPanel {
    default property alias fields: card.data
    property alias picture: picture.source
    property alias noteId: note.textId
    property alias buttonTextId: button.textId
    property alias buttonHandler: button.release

    spacing: 40

    rows: [
        Box {
            width: 360; height: 360; radius: Theme.pill; color: Theme.blueTint
            Picture { id: picture; width: 320; height: 320 }
        },
        Label { id: note; width: 940; color: Theme.softInk },
        StackCard { id: card; spacing: 16 },
        Button { id: button; name: "btnPassCode"; width: 1000 }
    ]
}
