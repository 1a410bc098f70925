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
            posY: page.firstY - index * page.pitch; width: 1000; height: page.pitch - 28

            AnswerLabel { name: "AnswerText" + (parent.index + 1); width: 920; height: parent.height - 24 }
        }
    }
}
