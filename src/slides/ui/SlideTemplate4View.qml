import QtQuick
import Velmora

// The code lays the sum out anew for each vowel: beside the consonant, or below it.
LetterLesson {
    components: ["slide_template4_play"]
    padComponents: ["slide_template4_character"]
    resultComponents: ["slide_template4_character_control"]
    soundPlace: stacked ? Qt.point(-360, letter.posY) : Qt.point(letter.posX, -180)
}
