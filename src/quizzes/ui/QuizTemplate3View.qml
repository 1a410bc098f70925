import QtQuick
import Velmora

QuizPage {
    components: ["quiz_template3_play"]
    titleY: 745; titleHeight: 150

    Node {
        name: "QuizPronounceBlock"
        components: ["quiz_template3_character_control"]
        posY: 376

        Card { posY: -62; width: 1000; height: 692 }
        SyllableFrame { number: 1 }
        SyllableFrame { number: 2 }
        IconButton { name: "btnClear"; icon: "replay"; posX: 424; posY: -330; color: Theme.blueTint }
    }
    Node {
        name: "UserTouchBlock"
        components: ["quiz_template3_character"]
        posY: -362; width: 1024; height: 195
        scale: Math.min(1, 610 / height)
    }
    Node {
        name: "TryAgain"
        scale: 0

        Picture { source: "mascot-sad-1"; posY: -350; width: 440; height: 440 }
        Button { name: "btnTryAgain"; textId: "Quiz_Reset"; icon: "replay"; posY: -752; width: 1000; height: 128 }
    }
}
