import QtQuick
import Velmora

LetterLesson {
    components: ["slide_template6_play"]
    padComponents: ["slide_template6_character"]
    resultComponents: ["slide_template6_character_control"]
    letter.posX: -350; plus.posX: -202
    slot { posX: -86; width: 180 }
}
