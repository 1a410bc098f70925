import QtQuick
import Velmora

VoiceLesson {
    id: page
    components: ["slide_template9_play"]
    pictureLift: 40

    // At the right of the record button, although a tall screen moves it up.
    Node {
        posY: page.record.posY - page.slack
        Label {
            name: "GuideText"; textId: "061"
            posX: 345; width: 330; height: 240; fontSize: Theme.caption; lineHeight: 1.3; color: Theme.softInk
        }
    }

    HelpBubble { name: "SlideTenplate9View_Help1"; target: page.listen; below: true; textId: "Voice_HintListen" }
    HelpBubble { name: "SlideTenplate9View_Help2"; target: page.record; textId: "Voice_HintRecord" }
    HelpBubble {
        name: "SlideTenplate9View_Help3"; target: page.hear; clearance: page.aboveHalo(page.hear); textId: "Voice_HintHear"
    }
}
