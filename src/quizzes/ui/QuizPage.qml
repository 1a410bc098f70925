import QtQuick
import Velmora

// The frame of a quiz page. A kind's own nodes go between y = 630 and y = -680.
StripPage {
    property alias titleY: title.posY
    property alias titleHeight: title.height

    Tag { name: "QuizNo"; posY: 876; height: 72; paddingX: 44 }
    Picture { name: "CompleteImage"; source: "Character/voice_success"; posX: 456; posY: 876; width: 84; height: 84 }
    QuizRetryMark { name: "RetryImage"; textId: "Quiz_Retry"; color: Theme.amberTint }
    QuizRetryMark { name: "RetryImage2"; textId: "Quiz_RetryAgain"; color: Theme.amber }
    Label { id: title; name: "QuizTitle"; posY: 720; width: 980; height: 170; fontSize: Theme.title; bold: true; lineHeight: 1.25 }

    Button { name: "btnConfirm"; textId: "073"; posY: -752; width: 1000; height: 128 }
    PageBar {
        height: 120
        IconButton { name: "btnPrev"; pin: Qt.AlignLeft; posX: 40; width: 88; icon: "chevron_left"; shadowColor: Theme.clear }
    }
    PageDots { posY: -900; width: 520; color: Theme.softInk }
    Button {
        name: "btnNext"
        textId: "075"; posX: 392; posY: -900; width: 224; height: 88
        fontSize: Theme.label; color: Theme.grey; shadowColor: Theme.clear
    }
}
