import QtQuick
import Velmora

// What the two voice pages share. The record button and the blocker must stay siblings: one goes in front of the other.
LessonPage {
    id: page
    property alias listen: listen
    property alias hear: hear
    property alias record: record
    /// The place of "btnVoice1" among the tutorial's steps; the other two buttons follow it.
    property int listenStep: 1
    /// Brings the picture's fixed positions to the gap between the card and the buttons.
    property real pictureLift
    readonly property real listenY: 136
    /// How far a tall screen has moved the card up.
    readonly property real slack: listen.posY - listenY
    readonly property real haloSize: 308

    /// For a bubble above a button beside the record button, whose halo rises higher than that button: how far
    /// from the button's centre the bubble stays, a spacing step above the halo.
    function aboveHalo(button) {
        return record.posY + haloSize / 2 - button.posY + 16
    }

    // The two speeds sit along the card's lower edge, inside it.
    Card {
        id: card
        posY: listen.posY - 100 + height / 2; width: 984; height: 750; radius: Theme.sheetRadius

        // The sentence, its reading and its meaning, placed from the middle of the card above the buttons. A second
        // line of the reading or the meaning grows away from the sentence.
        Node {
            posY: card.height / 2 - 318
            Node {
                name: "slide_pronounce1"; posY: 160
                Label { posY: 12; width: 880; height: 76; align: Qt.AlignBottom; lineHeight: 1.15; color: Theme.softInk }
            }
            Node {
                name: "slide_hangul1"; posY: 30
                Box { name: "slide_hangul1_Image1"; radius: 40 }
                Box { name: "slide_hangul1_Image2"; radius: 35 }
                Label { width: 880; height: 180; fontSize: Theme.korean; minFontSize: 48; bold: true; lineHeight: 1.15 }
            }
            Icon { name: "ArrowImage"; scale: 0; posY: -92; glyph: "keyboard_arrow_down"; color: Theme.slate }
            Node {
                name: "slide_kana"; posY: -160
                Label {
                    posY: -28; width: 800; height: 108; align: Qt.AlignTop
                    fontSize: 48; bold: true; lineHeight: 1.2; color: Theme.blue
                }
            }
        }
        Button {
            name: "voice_skip_button"; textId: "Voice_Skip"; icon: "redo"
            pin: Qt.AlignTop | Qt.AlignRight; posX: -24; posY: -24; width: 250; height: 76
            fontSize: Theme.caption; color: Theme.page; ink: Theme.softInk; shadowColor: Theme.clear
        }
    }
    ResultMark { name: "SkipImage"; skipped: true; posX: 456; posY: 768 }
    ResultMark { name: "CompleteImage"; posX: 456; posY: 768 }
    Button {
        id: listen
        name: "btnVoice1"; textId: "Common_Listen"; icon: "volume_up"
        posY: page.listenY; width: 370; height: 128
        StepNumber { text: page.listenStep }
    }

    Label {
        id: description
        name: "SlideDesc1"
        posY: -40 + page.slack * 0.7; width: 940; height: 130; fontSize: 42; lineHeight: 1.2; color: Theme.softInk
    }
    Node {
        posY: page.pictureLift + page.slack * (description.scale ? 0.36 : 0.26); scale: 1 + page.slack / 520
        Picture { name: "SlideImage1"; width: 720; height: 320; radius: Theme.pictureRadius; fit: Picture.Cover }
    }

    Box {
        id: hear
        name: "btnHear"
        posX: -330; posY: -620; width: 132; height: 132; radius: Theme.pill
        color: Qt.colorEqual(hearIcon.color, Theme.white) ? Theme.blue : Theme.grey
        Icon { id: hearIcon; name: "HearIcon"; glyph: "hearing"; width: 64 }
        ButtonCaption { name: "MyVoiceTitle"; textId: "027" }
        StepNumber { text: page.listenStep + 2; posX: -22 }
    }
    Node {
        id: record
        name: "btnRecordStart"
        posY: -636; width: 216; height: 216
        Repeater {
            model: [page.haloSize, 262]
            Box {
                required property int modelData
                name: "Halo"
                width: modelData; height: width; radius: Theme.pill; opacity: 0.14
                color: microphone.scale ? Theme.orange : Theme.red
            }
        }
        Picture { source: "Sound/rectangle_33"; fill: true }
        Icon { id: microphone; name: "MicImage"; glyph: "mic"; width: 124; color: Theme.white }
        Box { active: !microphone.scale; posY: 50; width: 44; height: 44; radius: 10 }
        Label {
            name: "StatusText"
            posY: -28; width: 140; height: 96; fontSize: Theme.label; minFontSize: 28; bold: true; lineHeight: 1.1; color: Theme.white
        }
        StepNumber { text: page.listenStep + 1; posY: 6 }
    }
    TouchBlock {}
}
