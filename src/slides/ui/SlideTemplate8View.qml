import QtQuick
import Velmora

LetterLesson {
    components: ["slide_template8_play"]
    padComponents: ["slide_template8_character"]
    resultComponents: ["slide_template8_character_control"]
    slot { posX: -350; width: 180 }
    plus.posX: -202; letter.posX: -86
}
