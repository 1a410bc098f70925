import QtQuick
import Velmora

Card {
    id: row
    name: "VoiceSlideRow"
    components: ["ui_language_control"]
    width: 1000; height: 252
    borderWidth: tick.checked ? 5 : 0; borderColor: Theme.blue

    // The whole left end of the card ticks.
    Toggle {
        id: tick
        name: "checkStage"; tag: "ActiveSlide"
        pin: Qt.AlignLeft; width: 140; height: row.height; color: Theme.clear
        TickMark { checked: tick.checked; posX: 4; opacity: tick.interactable || checked ? 1 : 0.3 }
    }
    Node {
        name: "btnVoice"
        pin: Qt.AlignRight; width: 860; height: row.height

        HStack {
            pin: Qt.AlignLeft; posY: 78; spacing: 16
            Tag { id: level; name: "level_name"; height: 52; fontSize: Theme.caption; maxTextWidth: 200 }
            VoiceSlideLine { id: stage; name: "stage_no"; bold: true; color: Theme.blue }
            VoiceSlideLine { name: "stage_name"; width: (fresh.scale > 0 ? 660 : 790) - level.width - stage.width }
        }
        VoiceSlideLine { name: "slide_title"; pin: Qt.AlignLeft; posY: 14; width: 740; fontSize: Theme.button; bold: true; color: Theme.ink }
        VoiceSlideLine {
            name: "slide_desc"
            pin: Qt.AlignLeft; posY: -68; width: 750; height: 84; align: Qt.AlignLeft | Qt.AlignTop; wrap: true; lineHeight: 1.3
        }
        Icon { pin: Qt.AlignRight; posX: -28; glyph: "chevron_right"; color: Theme.softInk }
    }
    NewTag { id: fresh; pin: Qt.AlignTop | Qt.AlignRight; posX: -28; posY: -22 }
}
