import QtQuick
import Velmora

StageClearPanel {
    name: "StageCompleteView"

    Label { name: "StageTitle"; textId: "M015"; posY: 750; width: 980; height: 200; fontSize: 100; bold: true; color: Theme.white }
    Card {
        posY: 120; width: 664; height: 800

        Picture {
            name: "StageImage"
            source: "city-seoul"; fit: Picture.Cover; radius: Theme.pictureRadius
            pin: Qt.AlignTop; posY: -32; width: 600; height: 620
        }
        Label { name: "StageHotspotName"; posY: -324; width: 600; height: 120; fontSize: Theme.title; bold: true; lineHeight: 1.1 }
    }
    // Below the card's corner, clear of the place's name however long it is.
    Picture { source: "mascot-happy-3"; posX: 330; posY: -420; width: 260; height: 260 }
    Label { textId: "Course_NewCard"; posY: -610; width: 920; color: Theme.stamp }
}
