import QtQuick
import Velmora

// What the two views of a completed stage share.
Panel {
    components: ["stage_complete_control", "slide_layout_resize"]
    color: Theme.night

    Confetti { posY: 90 }
    Button {
        name: "btnNextStage"; textId: "Course_NextStage"; release: "OnClick_NewStage"
        scale: 0; posY: -790; width: 920; color: Theme.amber
    }
}
