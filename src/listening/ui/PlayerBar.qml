import QtQuick
import Velmora

// The controls of a phrase player; see the class PlayerBar, which colours them.
Box {
    id: bar
    /// Shown in place of the speeds while there is nothing to play.
    property alias hintId: hint.textId
    readonly property color well: Qt.alpha(Theme.ink, 0.35)

    component Key: IconButton { width: 120; iconSize: 62; color: Theme.clear; shadowColor: Theme.clear }
    component Speed: Toggle {
        id: speed
        property alias textId: label.textId
        changed: "OnCheck_VoiceSpeed_Change"
        width: 168; height: 88; radius: Theme.pill; color: checked ? Theme.white : Theme.clear
        Label {
            id: label
            width: 140; fontSize: Theme.label; bold: true; wrap: false; color: speed.checked ? Theme.blue : Theme.white
        }
    }

    width: 1032; height: 168; radius: Theme.pill; shadowColor: Theme.shadow; blocksTouch: true

    HStack {
        pin: Qt.AlignLeft; posX: 20
        Key { name: "btnRepeat"; release: "OnClick_btnRepeat" }
        Key { name: "btnBack"; release: "OnClick_btnBack"; icon: "skip_previous" }
        Key { name: "btnPlay"; release: "OnClick_btnPlay"; width: 132; iconSize: 84; color: bar.well }
        Key { name: "btnFoward"; release: "OnClick_btnFoward"; icon: "skip_next" }
        Key { name: "btnSpeack"; release: "OnClick_btnSpeack" }
    }
    Box {
        pin: Qt.AlignRight; posX: -32; width: 352; height: 104; radius: Theme.pill; color: bar.well
        Speed { id: normal; name: "SpeedNormal"; textId: "Listening_Normal"; posX: -84; checked: true }
        Speed { name: "SpeedSlow"; textId: "Common_Slow"; posX: 84 }
        Label {
            id: hint
            active: normal.scale === 0
            width: 310; height: 100; fontSize: Theme.caption; lineHeight: 1.1; bold: true; color: Theme.white
        }
    }
}
