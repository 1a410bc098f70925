import QtQuick
import Velmora

Panel {
    name: "LevelTopView"
    posX: 0; backKey: "passes"
    components: ["stage_load_control", "leveltopview_layout_resize"]

    Node {
        name: "LevelTopInfo"
        pin: Qt.AlignTop; width: Viewport.width; height: 430

        Box { pin: Qt.AlignTop; posY: Theme.bleed; width: parent.width; height: Theme.bleed + 2; color: Theme.sky }
        Box { pin: Qt.AlignTop; width: parent.width; height: 490; color: Theme.sky; bottomColor: Theme.skyLow }
        Picture { source: "scenery-cloud"; posX: -90; posY: 140; width: 150; height: 80 }
        Picture {
            name: "LevelImage"
            source: "city-seoul"; pin: Qt.AlignBottom | Qt.AlignRight; posX: -25; posY: -22; width: 490; height: 441
        }
        Box {
            pin: Qt.AlignBottom; posY: -height; width: parent.width; height: 120
            radius: Theme.sheetRadius; bottomRadius: 0; color: Theme.page
        }
        Node {
            fill: true

            IconButton {
                name: "btnBack"; release: "onClick_btnBack"
                pin: Qt.AlignTop | Qt.AlignLeft; posX: 32; posY: -32; icon: "arrow_back"
            }
            Label {
                name: "LevelName"
                pin: Qt.AlignLeft; posX: 56; posY: -16; width: 520; height: 130
                align: Qt.AlignLeft; fontSize: Theme.display; bold: true; lineHeight: 1.1
            }
            HStack {

                pin: Qt.AlignLeft; posX: 56; posY: -130; height: 76
                radius: Theme.pill; color: Theme.white; paddingX: 28; spacing: 12
                Icon { glyph: "flag"; width: 44; color: Theme.orange }
                LevelTopCount { name: "CompleteStageCount" }
                LevelTopCount { text: "/" }
                LevelTopCount { name: "StageCount" }
            }
        }
    }
    ScrollView {
        name: "ScrollView"
        pin: Qt.AlignTop; posY: -446; width: Viewport.width; height: 1330
        VStack { name: "Stages"; width: parent.width; spacing: 32; paddingTop: 26; paddingBottom: 48 }
        Scrollbar {}
    }
    // Points a new learner at the only stage.
    Node {
        name: "NewuserView"
        components: ["BlinkEffect"]
        scale: 0; pin: Qt.AlignTop; posY: -860; width: 1000; height: 760

        Icon { name: "BlinkImage"; glyph: "touch_app"; pin: Qt.AlignTop; width: 140; color: Theme.orange }
        Tag {
            textId: "Course_FirstStageHint"; pin: Qt.AlignTop; posY: -164
            height: 112; fontSize: Theme.body; maxTextWidth: 900; color: Theme.amberTint
        }
        Picture { source: "mascot-hello"; pin: Qt.AlignBottom; width: 440; height: 440 }
    }
}
