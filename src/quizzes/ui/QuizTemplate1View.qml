import QtQuick
import Velmora

QuizPage {
    components: ["quiz_template1_play"]

    Repeater {
        model: 4
        Card {
            required property int index
            name: "SelectBox" + (index + 1)
            posX: index % 2 ? 254 : -254; posY: index < 2 ? 295 : -335; width: 484; height: 600

            Picture { name: "AnswerImage" + (parent.index + 1); posY: 100; width: 440; height: 356; fit: Picture.Cover; radius: Theme.pictureRadius }
            Node {
                name: "AnswerText" + (parent.index + 1)
                posY: -185; width: 460; height: 200
                AnswerLabel { width: 440; height: 170 }
            }
        }
    }
}
