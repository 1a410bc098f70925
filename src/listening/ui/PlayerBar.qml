import QtQuick
import Velmora

// The controls of a phrase player; see the class PlayerBar, which colours them.
Box {
    id: bar
    /// Shown in place of the speeds while there is nothing to play.
    property alias hintId: hint.textId
    readonly property color well: Qt.alpha(Theme.ink, 0.35)

    width: 1032; height: 168; radius: Theme.pill; shadowColor: Theme.shadow; blocksTouch: true

    HStack {
        pin: Qt.AlignLeft; posX: 20
        PlayerKey { name: "btnRepeat"; release: "OnClick_btnRepeat" }
        PlayerKey { name: "btnBack"; release: "OnClick_btnBack"; icon: "skip_previous" }
        PlayerKey { name: "btnPlay"; release: "OnClick_btnPlay"; width: 132; iconSize: 84; color: bar.well }
        PlayerKey { name: "btnFoward"; release: "OnClick_btnFoward"; icon: "skip_next" }
        PlayerKey { name: "btnSpeack"; release: "OnClick_btnSpeack" }
    }
    Box {
        pin: Qt.AlignRight; posX: -32; width: 352; height: 104; radius: Theme.pill; color: bar.well
        PlayerSpeed { id: normal; name: "SpeedNormal"; textId: "Listening_Normal"; posX: -84; checked: true }
        PlayerSpeed { name: "SpeedSlow"; textId: "Common_Slow"; posX: 84 }
        Label {
            id: hint
            active: normal.scale === 0
            width: 310; height: 100; fontSize: Theme.caption; lineHeight: 1.1; bold: true; color: Theme.white
        }
    }
}
