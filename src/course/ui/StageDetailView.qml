import QtQuick
import Velmora

Panel {
    name: "StageDetailView"
    components: ["stage_detail_view", "step_slide_effect", "stagedetailview_layout_resize"]
    color: Theme.night

    Picture {
        source: "scenery-night"
        posY: (height - Viewport.height) / 2; width: Viewport.width; height: width * 340 / 1080

        // The stage's own picture takes the place of the gate.
        Picture {
            name: "StageDetailImage"
            pin: Qt.AlignBottom | Qt.AlignLeft; posX: parent.width * 0.05; posY: -2
            width: Math.round(parent.width * 0.27); height: width; radius: width / 2; fit: Picture.Cover
        }
    }
    Node {
        name: "StageTopInfo"
        pin: Qt.AlignTop; width: 1080; height: 300

        Picture { source: "night-sky"; pin: Qt.AlignTop | Qt.AlignRight; posX: -40; posY: -28; width: 420; height: 130 }
        IconButton {
            name: "btnBack"; release: "onClick_btnBack"
            pin: Qt.AlignTop | Qt.AlignLeft; posX: 32; posY: -32
            icon: "arrow_back"; color: "#24FFFFFF"; ink: Theme.white; shadowColor: Theme.clear
        }
        Label { name: "StageNo"; pin: Qt.AlignLeft; posX: 164; posY: 66; bold: true; color: Theme.stamp }
        HStack {
            pin: Qt.AlignLeft; posX: 56; posY: -78; height: 110; spacing: 28
            Label {
                name: "StageHotpotName"
                maxWidth: bonus.scale > 0 ? 490 : 660; wrap: false; fontSize: 72; bold: true; color: Theme.white
            }
            Tag { id: bonus; name: "PresentBlock"; picture: "coin"; height: 76; fontSize: 40; color: Theme.amberTint }
        }
        Button {
            name: "btnPlaceMore"; textId: "Course_PlaceMore"; icon: "place"; release: "onClick_btnMore"
            pin: Qt.AlignRight; posX: -40; posY: -80; width: 300; height: 96
            fontSize: Theme.label; color: Theme.white; ink: Theme.blue
        }
    }
    Node {
        name: "ScrollViewList"
        posY: -10; width: 1080; height: 1400

        Node { name: "Cards"; fill: true }
        VStack {
            name: "NoSteps"
            scale: 0; posY: 60; width: 900; spacing: 40
            Picture { source: "mascot-sad-1"; width: 440; height: 440 }
            Label { textId: "M011"; width: 900; fontSize: Theme.heading; bold: true; color: Theme.white }
        }
        PageDots { posY: -630; color: "#5F83CF" }
    }
}
