import QtQuick
import Velmora

QuizPage {
    components: ["quiz_template6_play"]
    titleY: 695; titleHeight: 130

    Label { name: "Instruction"; textId: "Quiz_WordOrder"; posY: 785; width: 980; height: 56; fontSize: Theme.label; bold: true; color: Theme.softInk }
    ListenButton { posY: 555; width: 136 }
    // The sentence as it is built: the largest text of the page, on two lines before it shrinks.
    Card {
        name: "UserAnswerText"
        posY: 295; width: 1000; height: 330

        Label { posX: -45; posY: 18; width: 830; height: 256; fontSize: 84; minFontSize: 62; bold: true; lineHeight: 1.2 }
        Box { posX: -45; posY: -128; width: 810; height: 5; color: Theme.line }
        IconButton { name: "btnClear"; icon: "replay"; posX: 430; posY: 40; color: Theme.blueTint }
    }
    Tag { name: "AnswerText"; posY: 192; height: 76; maxTextWidth: 880; icon: "lightbulb"; color: Theme.amberTint }
    Label { name: "YourFailAnswerText"; posY: 112; width: 980; height: 60; fontSize: Theme.label; color: Theme.softInk }
    // The chips lie on the page just below the sentence, as words on a desk.
    Picture { name: "Mascot"; source: "mascot-hello"; posX: 330; posY: -480; width: 330; height: 330 }
    // A tall screen raises the sentence by its whole offset and the chips by half of it; this makes up the rest, so
    // that the chips stay under the sentence.
    Node {
        name: "UserTouchBlock"; components: ["quiz_template6_character_control"]
        posY: -230 + Math.max(0, Viewport.height - 1920) / 5; width: 950; height: 900
    }
}
