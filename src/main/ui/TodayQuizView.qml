import QtQuick
import Velmora

// The daily quiz. Its scene also needs QuizSuccessView and QuizFailView.
Panel {
    name: "TodayQuizView"
    components: ["today_quiz_control", "InterstitialControl"]

    TodayQuizNotice {
        name: "CheerupView"
        scale: 0
        picture: "mascot-happy-3"; titleId: "TodayQuizView_ClearTitle"; messageId: "TodayQuizView_ClearMessage"

        Button { name: "btnRepeat"; textId: "TodayQuizView_Repeat"; icon: "replay"; posY: -600; width: 960; color: Theme.white; ink: Theme.blue; release: "onClick_btnRepeat" }
        Button { name: "btnComplete"; textId: "TodayQuizView_Complete"; posY: -780; width: 960; release: "onClick_btnComplete" }
    }
    Node { name: "SlideView"; components: ["PageStrip"]; fill: true }
    TodayQuizNotice {
        name: "StartView"
        picture: "mascot-hello"; titleId: "TodayQuizView_StartTitle"; messageId: "TodayQuizView_StartMessage"

        Button { name: "btnStart"; textId: "TodayQuizView_Start"; icon: "play_arrow"; posY: -640; width: 960; release: "onClick_btnStart" }
    }
    IconButton { name: "btnMainBack"; icon: "close"; posX: -456; posY: 876; release: "onClick_btnClose" }
}
