import QtQuick
import Velmora

// What a list shows when it has no rows. It starts hidden, like a panel, but takes no touches.
VStack {
    property alias textId: message.textId
    property alias discSize: disc.width

    name: "NodataFound"
    builtIn: ["ui_language_control"]
    posX: Theme.parked
    width: 900; spacing: 48

    Box {
        id: disc
        width: 500; height: width; radius: Theme.pill; color: Theme.blueTint
        Picture { source: "mascot-sad-1"; width: disc.width * 0.88; height: width }
    }
    Label { id: message; textId: "Common_Empty"; width: 900; color: Theme.softInk }
}
