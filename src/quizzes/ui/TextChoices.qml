import QtQuick
import Velmora

// A quiz page with four text boxes, one above the other.
QuizPage {
    id: page
    property real firstY
    property real pitch

    Repeater {
        model: 4
        Card {
            required property int index
            name: "SelectBox" + (index + 1)
            // On a tall screen the boxes spread apart (ChoicePage::raiseBoxes), and grow into the room between them.
            posY: page.firstY - index * page.pitch; width: 1000
            height: page.pitch - 28 + Math.max(0, Viewport.height - 1920) / 8

            AnswerLabel { name: "AnswerText" + (parent.index + 1); width: 920; height: parent.height - 24 }
        }
    }
}
