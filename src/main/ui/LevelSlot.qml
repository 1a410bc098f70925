import QtQuick
import Velmora

// One level: its city over a name pill. The controller greys the name and the picture of a locked level, and the rest
// of its look follows from that.
Node {
    id: slot
    property string city
    readonly property bool filled: levelName.text !== ""
    readonly property bool locked: !filled || Qt.colorEqual(levelName.color, Theme.used)

    width: 400; height: 440

    Node {
        id: image
        name: "LevelImage"
        pin: Qt.AlignTop; width: 400; height: 360

        // A built-in city has a grey drawing of its own; a picture from the server is dimmed instead.
        Picture {
            readonly property bool greyed: !Qt.colorEqual(image.color, Theme.white)
            width: 400; height: 360
            source: slot.city === "" ? "city-seoul-locked" : "city-" + slot.city + (greyed ? "-locked" : "")
            color: slot.city === "" ? image.color : Theme.white
        }
    }
    HStack {
        pin: Qt.AlignBottom; height: 88; radius: Theme.pill
        paddingX: 14; spacing: 16
        color: slot.locked ? Theme.ink : Theme.white; shadowColor: Theme.shadow

        Node { width: 2; height: 2 }
        Label { id: levelName; name: "LevelName"; active: slot.filled; maxWidth: 340; fontSize: Theme.label; bold: true; wrap: false }
        Label { active: !slot.filled; textId: "M011"; fontSize: Theme.label; bold: true; wrap: false; color: Theme.used }
        Tag {
            name: "StageCount"
            icon: slot.filled ? "flag" : "lock"; fontSize: Theme.caption; height: 62; spacing: 4; paddingX: 16
            color: slot.locked ? "#323F6E" : Theme.blueTint
        }
    }
    Tag {
        name: "NewCount"
        scale: 0; posX: 160; posY: 110; height: 76; paddingX: 27
        color: Theme.red; borderWidth: 5; borderColor: Theme.white
    }
}
