import QtQuick
import Velmora

Panel {
    name: "QuizResultView"
    components: ["quiz_result_view_control"]
    color: Theme.sky; bottomColor: Theme.skyLow

    Meadow { horizon: -560 }
    Label { name: "Title"; posY: 840; width: 700; height: 90; fontSize: Theme.title; bold: true }
    Card {
        posY: 50; width: 1000; height: 720; radius: Theme.sheetRadius

        Label { name: "Score"; posY: -10; width: 900; height: 200; fontSize: 140; bold: true; color: Theme.blue }
        Label { name: "ResultText"; posY: -210; width: 860; height: 200; color: Theme.softInk }
        Stripe { pin: Qt.AlignBottom; width: 1000 - 2 * Theme.sheetRadius }
    }
    Picture { source: "mascot-hello"; posY: 575; width: 420; height: 420 }
    Node {
        posY: 260

        // What a fallen star leaves behind.
        Repeater {
            model: 5
            Icon { required property int index; glyph: "star"; posX: (index - 2) * 190; width: 150; color: Theme.line }
        }
        ResultStar { name: "Star1" }
        ResultStar { name: "Star2" }
        ResultStar { name: "Star3" }
        ResultStar { name: "Star4" }
        ResultStar { name: "Star5" }
    }
    Node {
        name: "Bounds"

        Node { name: "Ground"; components: ["Collider"]; pivotY: 1; posY: -660; width: 1400; height: 300 }
        Node { components: ["Collider"]; pivotX: 1; posX: -540; width: 200; height: 1920 }
        Node { components: ["Collider"]; pivotX: 0; posX: 540; width: 200; height: 1920 }
    }
    Button { name: "btnClose"; textId: "Common_Next"; posY: -790; width: 880; release: "QuizResultPopup_Close" }
}
