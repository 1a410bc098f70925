import QtQuick
import Velmora

VoiceLesson {
    id: page
    components: ["slide_template2_play"]
    titleWidth: 390; listenStep: 2
    listen.posX: -195

    Button {
        name: "btnVoice1Slow"; textId: "Common_Slow"; icon: "slow_motion_video"
        posX: 195; posY: page.listenY; width: 370; height: 128; color: Theme.blueTint
    }
    Button {
        id: word
        name: "btnWordAdd"; icon: "bookmark"
        pin: Qt.AlignTop | Qt.AlignRight; posX: -32; posY: -40; width: 300; height: 88
        fontSize: Theme.label
        StepNumber { text: "5" }
    }
    IconButton {
        id: help
        name: "btnHelp"; icon: "question_mark"; ink: Theme.softInk
        posX: 330; posY: -620; width: 132
        ButtonCaption { textId: "Common_Help" }
        StepNumber { text: "1"; posX: -22 }
    }

    // The places of a written verdict. A recording is judged by its loudness alone, so they never show.
    Node { name: "MyVoiceText"; scale: 0 }
    Node { name: "VoiceCheckLabel"; scale: 0 }
    Node { name: "VoiceCheckResult"; scale: 0 }

    HelpBubble {
        name: "SlideTenplate2View_Help1"; target: help; clearance: page.aboveHalo(help); textId: "Voice_HintHelp"
    }
    HelpBubble { name: "SlideTenplate2View_Help2"; target: page.listen; below: true; textId: "Voice_HintListen" }
    HelpBubble { name: "SlideTenplate2View_Help3"; target: page.record; textId: "Voice_HintRecord" }
    HelpBubble {
        name: "SlideTenplate2View_Help4"; target: page.hear; clearance: page.aboveHalo(page.hear); textId: "Voice_HintHear"
    }
    HelpBubble { name: "SlideTenplate2View_Help5"; target: word; below: true; edge: 410; textId: "Voice_HintSave" }
}
