import QtQuick
import Velmora

// A quiz page with four text boxes: one above the other, or two by two where the screen is wide.
QuizPage {
    id: page
    property real firstY
    property real pitch
    readonly property bool wide: Viewport.width >= 1300
    readonly property real columnWidth: (Math.min(Viewport.width - 120, 1320) - 24) / 2

    Repeater {
        model: 4
        Card {
            required property int index
            name: "SelectBox" + (index + 1)
            // On a tall screen the boxes spread apart (ChoicePage::raiseBoxes), and grow into the room between them.
            // Two by two, each pair takes the room of two boxes.
            posX: page.wide ? (index % 2 ? 1 : -1) * (page.columnWidth + 24) / 2 : 0
            posY: page.wide ? page.firstY - page.pitch / 2 - Math.floor(index / 2) * 2 * page.pitch
                            : page.firstY - index * page.pitch
            width: page.wide ? page.columnWidth : 1000
            height: (page.wide ? 2 : 1) * page.pitch - 28 + Math.max(0, Viewport.height - 1920) / 8

            AnswerLabel { name: "AnswerText" + (parent.index + 1); width: parent.width - 80; height: parent.height - 24 }
        }
    }
}
