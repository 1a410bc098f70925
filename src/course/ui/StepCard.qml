import QtQuick
import Velmora

// A ticket. Its height is set from outside; the stub keeps to its top, the progress and the button to its foot.
Node {
    id: card

    components: ["step_top_view", "step_view_layout_resize", "swipe_move_horizontal"]
    width: 800; height: 950

    Box {
        id: ticket
        name: "StepBackImage"
        width: 800; height: 950; radius: Theme.sheetRadius

        Box {
            pin: Qt.AlignTop; width: 800; height: 290
            radius: Theme.sheetRadius; bottomRadius: 0; color: Theme.amberTint

            Stripe { pin: Qt.AlignTop; width: 700; height: 14 }
            Picture { source: "tear-line"; posY: -145; width: 700; height: 6 }
            Label {
                name: "StageTitle"
                posY: 62; width: 700; height: 76
                align: Qt.AlignLeft; fontSize: Theme.label; lineHeight: 1.1; color: Theme.softInk
            }
            Label {
                name: "StepTitle"
                pin: Qt.AlignLeft; posX: 50; posY: -48; width: 548; height: 150
                align: Qt.AlignLeft; fontSize: Theme.title; bold: true; lineHeight: 1.15
            }
            Tag { name: "StepNo"; pin: Qt.AlignRight; posX: -50; posY: -48; height: 76; color: Theme.ink }
        }
        // The prose, then the Korean that the step teaches: the largest text of the card. A phrase keeps to its line
        // and shrinks rather than breaks; single letters, whose glyphs are small for their size, are drawn larger
        // and wrap between letters.
        VStack {
            name: "StepDesc"
            pin: Qt.AlignTop; posY: -330; width: 700; height: 400
            Label { width: 700; align: Qt.AlignLeft | Qt.AlignTop }
            Label {
                property bool letters: false
                name: "StepKorean"
                width: 700; align: Qt.AlignLeft | Qt.AlignTop; color: Theme.blue
                fontSize: letters ? Theme.letter : 84; minFontSize: letters ? 96 : 64; bold: true; lineHeight: 1.2
                wrap: letters
            }
        }
        Picture {
            name: "Mascot"
            source: "mascot-happy-1"; pin: Qt.AlignBottom | Qt.AlignRight; posX: -40; posY: 356
            width: ticket.height > 1200 ? 340 : 230; height: width
        }
        Node {
            name: "Type2ImageBlock"
            pin: Qt.AlignBottom; posY: 256; width: 700; height: 96

            Label {
                name: "CompleteStatus"
                pin: Qt.AlignTop | Qt.AlignLeft; width: 460; height: 60
                align: Qt.AlignLeft; fontSize: Theme.label; bold: true; wrap: false; color: Theme.softInk
            }
            HStack {
                pin: Qt.AlignTop | Qt.AlignRight
                HStack {
                    name: "VoiceResult"
                    StepCardCount { name: "CompleteImage"; icon: "mic"; ink: Theme.success }
                    StepCardCount { name: "SkipImage"; icon: "redo"; ink: Theme.softInk }
                }
                Tag { name: "Score"; picture: "star"; height: 60; color: Theme.amberTint }
            }
            ProgressBar { barName: "Progressbar"; pin: Qt.AlignBottom }
        }
        Button { name: "btnStart"; release: "onClick_btnStart"; pin: Qt.AlignBottom; posY: 64; width: 700 }

        // A card fades into a blank as it leaves the centre.
        Box {
            fill: true; radius: Theme.sheetRadius; color: Theme.stamp
            opacity: Math.min(1, Math.abs(card.posX) / 860); active: opacity > 0.02
        }
        Node {
            pin: Qt.AlignTop; width: 800; height: 290; active: Math.abs(card.posX) < 700
            StepCardNotch { posX: -400 }
            StepCardNotch { posX: 400 }
        }
    }
}
