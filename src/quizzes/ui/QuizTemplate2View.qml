import QtQuick
import Velmora

QuizPage {
    components: ["quiz_template2_play"]

    ListenButton {}
    Repeater {
        model: 4
        StackCard {
            required property int index
            name: "SelectBox" + (index + 1)
            posX: index % 2 ? 254 : -254; posY: index < 2 ? 165 : -385; width: 484; height: 524
            paddingX: 22; paddingTop: 22; paddingBottom: 22; spacing: 8; justify: 0.5

            Picture { name: "AnswerImage" + (parent.index + 1); width: 440; height: 356; fit: Picture.Cover; radius: Theme.pictureRadius }
            AnswerLabel { name: "AnswerText" + (parent.index + 1); width: 440; height: 116 }
        }
    }
}
