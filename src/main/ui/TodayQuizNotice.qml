import QtQuick
import Velmora

Panel {
    property alias picture: mascot.source
    property alias titleId: title.textId
    property alias messageId: message.textId

    posX: 0; backKey: "passes" // a face of the daily quiz, which the back key closes whole
    color: Theme.sky; bottomColor: Theme.skyLow

    Meadow { horizon: 130 }
    Picture { id: mascot; posY: 340; width: 620; height: 620 }
    Card {
        posY: -230; width: 960; height: 440; radius: Theme.sheetRadius

        Label { id: title; posY: 110; width: 860; height: 120; fontSize: Theme.display; bold: true }
        Label { id: message; posY: -65; width: 840; height: 210; color: Theme.softInk }
        Stripe { pin: Qt.AlignBottom; width: 960 - 2 * Theme.sheetRadius }
    }
}
