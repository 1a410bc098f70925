import QtQuick
import Velmora

// What the right-answer and the wrong-answer pop-up share: Dali on a tinted band above three lines. Any tap closes it.
Panel {
    id: popup
    property color tint
    property color ink
    property string tapHandler

    components: ["quiz_result_control"]
    color: Theme.dim

    Node {
        name: "AnswerCard"
        width: Viewport.width; height: Viewport.height
        release: popup.tapHandler

        Box {
            posY: -40; width: 860; height: 780; radius: Theme.popupRadius

            Box { pin: Qt.AlignTop; width: 860; height: 310; radius: Theme.popupRadius; bottomRadius: 0; color: popup.tint }
            Picture { name: "Image2"; posY: 390; width: 600; height: 600 }
            Picture { name: "Image3"; posX: 330; posY: 210; width: 150; height: 150 }
            Label { name: "Text1"; posY: -15; width: 780; height: 140; fontSize: 96; bold: true; color: popup.ink }
            Label { name: "Text2"; posY: -140; width: 780; height: 90; fontSize: 56; bold: true }
            Label { name: "Text3"; posY: -255; width: 780; height: 130; fontSize: 42; color: Theme.softInk }
            Stripe { pin: Qt.AlignBottom; width: 860 - 2 * Theme.popupRadius }
        }
    }
}
