import QtQuick
import Velmora

// The breather in the middle of a long step.
Panel {
    name: "WindowInterCheerup"
    components: ["study_cheerup_control2"]
    color: Theme.sky; bottomColor: Theme.skyLow

    DayScenery {}
    Confetti { posY: 330 }
    Picture { source: "mascot-happy-2"; posY: 330; width: 600; height: 600 }
    StackCard {
        posY: -230; width: 920; spacing: 12
        Label { textId: "Course_BreatherKorean"; fontSize: Theme.korean; bold: true; lineHeight: 1.2; color: Theme.blue }
        PopupTitle { textId: "Course_BreatherTitle" }
        PopupMessage { textId: "Course_BreatherMessage" }
    }
    IconButton { name: "btnClose"; release: "closePanel"; posX: -456; posY: Viewport.height / 2 - 126; icon: "close" }
}
