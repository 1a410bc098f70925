import QtQuick
import Velmora

Card {

    components: ["ui_language_control"]
    width: Viewport.width - 80; height: 364

    Box { name: "StageBackImage"; fill: true; radius: Theme.cardRadius; color: Theme.clear }
    Picture {
        name: "StageImage"
        source: "city-seoul"; fit: Picture.Cover; radius: Theme.pictureRadius
        pin: Qt.AlignLeft; posX: 24; width: 290; height: 316

        Box {
            name: "Lock"
            fill: true; radius: Theme.pictureRadius; color: "#80FFFFFF"
            Box {
                width: 104; height: 104; radius: Theme.pill; color: Theme.ink
                Icon { glyph: "lock"; color: Theme.white }
            }
        }
        HStack {
            pin: Qt.AlignTop | Qt.AlignLeft; posX: 12; posY: -12; spacing: 8
            Tag { name: "NewImage"; textId: "Common_New"; height: 56; fontSize: Theme.caption; color: Theme.red }
            Box {
                name: "SpecialMovieImage"
                width: 56; height: 56; radius: Theme.pill; color: Theme.violet
                Icon { glyph: "play_arrow"; width: 42; color: Theme.white }
            }
        }
    }
    Node {
        id: body
        pin: Qt.AlignRight; posX: -36; width: parent.width - 384; height: parent.height

        HStack {
            pin: Qt.AlignTop | Qt.AlignLeft; posY: -26; height: 60; spacing: 18
            Label { id: number; name: "StageName"; fontSize: Theme.caption; bold: true }
            Label {
                name: "StageHotspotName"
                maxWidth: body.width - number.width - 150; wrap: false; fontSize: Theme.caption; color: Theme.softInk
            }
        }
        HStack {
            pin: Qt.AlignTop | Qt.AlignRight; posX: 12; posY: -26
            StageBonus { name: "StageBonus3"; text: "+3" }
            StageBonus { name: "StageBonus5"; text: "+5" }
            StageBonus { name: "StageBonus10"; text: "+10" }
        }
        Label {
            name: "StageTitle"
            posY: 14; width: body.width; height: 180
            align: Qt.AlignLeft; fontSize: Theme.button; bold: true; lineHeight: 1.25
        }
        Node {
            name: "ProgressStatus"
            pin: Qt.AlignBottom; posY: 34; width: body.width; height: 80

            // The status keeps the fixed orange and grey of its words, which read only on ink.
            HStack {
                pin: Qt.AlignTop | Qt.AlignLeft; height: 52; spacing: 10; paddingX: 22
                radius: Theme.pill; color: Theme.ink
                Icon { name: "StatusImage"; width: 36 }
                Label { name: "StatusText"; fontSize: Theme.label; bold: true }
            }
            ProgressBar {
                name: "ProgressTrack"; barName: "ProgressImage"
                pin: Qt.AlignBottom; width: body.width; fullWidth: 1200
            }
        }
        Tag {
            name: "CoinBlock"
            pin: Qt.AlignBottom | Qt.AlignLeft; posY: 30; height: 84
            picture: "coin"; color: Theme.amber; fontSize: 40
        }
    }
}
