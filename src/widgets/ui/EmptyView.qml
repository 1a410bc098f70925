import QtQuick
import Velmora

// What a list shows when it has no rows. It starts hidden, like a panel, but takes no touches.
VStack {
    property alias textId: message.textId

    name: "NodataFound"
    builtIn: ["ui_language_control"]
    posX: Theme.parked
    width: 900; spacing: 48

    Box {
        width: 500; height: 500; radius: Theme.pill; color: Theme.blueTint
        Picture { source: "mascot-sad-1"; width: 440; height: 440 }
    }
    Label { id: message; textId: "Common_Empty"; width: 900; color: Theme.softInk }
}
