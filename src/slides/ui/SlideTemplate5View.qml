import QtQuick
import Velmora

LetterLesson {
    components: ["slide_template5_play"]
    padComponents: ["slide_template5_character"]
    resultComponents: ["slide_template5_character_control"]
    letter { posX: -310; posY: 90 }
    reading.posY: 180
    plus { posX: -212; posY: 50 }
    slot { posX: -212; posY: -160 }
    // Right of the slot: at its left there is no room between the slot and the card's edge.
    soundPlace: Qt.point(-10, -160)
    extraParts: [
        LetterReading { name: "slide_pronounce2"; posX: -114; posY: 216; width: 170 },
        LetterTile { name: "slide_hangul2"; posX: -114; posY: 90; height: 170 }
    ]
}
