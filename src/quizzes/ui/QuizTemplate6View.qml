import QtQuick
import Velmora

QuizPage {
    components: ["quiz_template6_play"]
    titleY: 695; titleHeight: 130

    Label { name: "Instruction"; textId: "Quiz_WordOrder"; posY: 785; width: 980; height: 56; fontSize: Theme.label; bold: true; color: Theme.softInk }
    ListenButton { posY: 555; width: 136 }
    Card {
        name: "UserAnswerText"
        posY: 355; width: 1000; height: 210

        Label { posX: -45; posY: 12; width: 830; height: 164; fontSize: 76; bold: true; lineHeight: 1.15 }
        Box { posX: -45; posY: -74; width: 810; height: 5; color: Theme.line }
        IconButton { name: "btnClear"; icon: "replay"; posX: 430; color: Theme.blueTint }
    }
    Tag { name: "AnswerText"; posY: 192; height: 76; maxTextWidth: 880; icon: "lightbulb"; color: Theme.amberTint }
    Label { name: "YourFailAnswerText"; posY: 112; width: 980; height: 60; fontSize: Theme.label; color: Theme.softInk }
    Box { name: "ChipTray"; posY: -294; width: 1000; height: 732; radius: Theme.cardRadius; color: Theme.blueTint }
    Picture { name: "Mascot"; source: "mascot-hello"; posX: 345; posY: -510; width: 270; height: 270 }
    Node { name: "UserTouchBlock"; components: ["quiz_template6_character_control"]; posY: -330; width: 950; height: 900 }
}
