import QtQuick
import Velmora

StageClearPanel {
    name: "StageCoinResultView"

    Label { name: "Text1"; width: 1000; height: 150; bold: true; wrap: false; color: Theme.white }
    Label { name: "Text2"; posY: 770; width: 980; height: 110; lineHeight: 1.15; color: Theme.stamp }
    Picture { source: "mascot-happy-3"; posY: 150; width: 640; height: 640 }
    Picture { source: "coin"; posX: -230; posY: -190; width: 170; height: 170; rotation: -14 }
    Picture { source: "coin"; posX: 230; posY: -190; width: 170; height: 170; rotation: 14 }
    Picture { source: "coin"; posY: -260; width: 260; height: 260 }
    Tag {
        name: "RecieveDesc"
        posY: -550; height: 132; fontSize: Theme.heading; maxTextWidth: 860; color: Theme.amberTint
    }
}
