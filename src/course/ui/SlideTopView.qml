import QtQuick
import Velmora

Panel {
    name: "SlideTopView"
    components: ["slide_load_control", "slide_slide_effect"]

    Node { name: "Pages"; components: ["PageStrip"]; fill: true }

    Panel {
        name: "StepCompleteView"
        backKey: "holds" // only its next-step button leaves it
        components: ["swipe_move_horizontal", "slide_layout_resize", "InterstitialControl"]
        color: Theme.sky; bottomColor: Theme.skyLow

        Confetti { posY: 250 }
        Label { name: "StepTitle"; posY: 780; width: 960; height: 200; fontSize: Theme.display; bold: true; lineHeight: 1.15 }
        // Room for the card to grow upwards with three lines of Korean before it meets Dali.
        Picture { source: "mascot-happy-3"; posY: 320; width: 540; height: 540 }
        StackCard {
            posY: -350; width: 920; paddingX: 48; paddingTop: 48; paddingBottom: 48
            Tag {
                textId: "Course_StepDone"; icon: "check_circle"
                height: 88; fontSize: Theme.button; color: Theme.successTint; ink: Theme.success
            }
            Label { name: "StepKorean"; width: 824; fontSize: Theme.korean; bold: true; lineHeight: 1.2; color: Theme.blue }
            Label { name: "StepDesc"; width: 824; color: Theme.softInk }
        }
        Button { name: "btnNextStage"; textId: "Course_NextStep"; release: "StepIntermediateShow"; posY: -790; width: 920 }
    }
}
