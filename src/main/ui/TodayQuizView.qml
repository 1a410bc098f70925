import QtQuick
import Velmora

// The daily quiz. Its scene also needs QuizSuccessView and QuizFailView.
Panel {
    name: "TodayQuizView"
    components: ["today_quiz_control", "InterstitialControl"]

    component Notice: Panel {
        property alias picture: mascot.source
        property alias titleId: title.textId
        property alias messageId: message.textId

        posX: 0
        color: Theme.sky; bottomColor: Theme.skyLow

        Meadow { horizon: 130 }
        Picture { id: mascot; posY: 340; width: 620; height: 620 }
        Card {
            posY: -230; width: 960; height: 440; radius: Theme.sheetRadius

            Label { id: title; posY: 110; width: 860; height: 120; fontSize: Theme.display; bold: true }
            Label { id: message; posY: -65; width: 840; height: 210; color: Theme.softInk }
            Stripe { pin: Qt.AlignBottom; width: 960 - 2 * Theme.sheetRadius }
        }
    }

    Notice {
        name: "CheerupView"
        scale: 0
        picture: "mascot-happy-3"; titleId: "TodayQuizView_ClearTitle"; messageId: "TodayQuizView_ClearMessage"

        Button { name: "btnRepeat"; textId: "TodayQuizView_Repeat"; icon: "replay"; posY: -600; width: 960; color: Theme.white; ink: Theme.blue; release: "onClick_btnRepeat" }
        Button { name: "btnComplete"; textId: "TodayQuizView_Complete"; posY: -780; width: 960; release: "onClick_btnComplete" }
    }
    Node { name: "SlideView"; components: ["PageStrip"]; fill: true }
    Notice {
        name: "StartView"
        picture: "mascot-hello"; titleId: "TodayQuizView_StartTitle"; messageId: "TodayQuizView_StartMessage"

        Button { name: "btnStart"; textId: "TodayQuizView_Start"; icon: "play_arrow"; posY: -640; width: 960; release: "onClick_btnStart" }
    }
    IconButton { name: "btnMainBack"; icon: "close"; posX: -456; posY: 876; release: "onClick_btnClose" }
}
