import QtQuick
import Velmora

Panel {
    id: view
    property real phase

    name: "LoadingView"
    backKey: "passes"
    components: ["Button_Effect"]
    color: Theme.sky; bottomColor: Theme.skyLow

    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: 900; loops: Animation.Infinite; running: view.visible }

    Picture { source: "scenery-cloud"; posX: -330; posY: 520; width: 240; height: 130 }
    Picture { source: "scenery-cloud"; posX: 350; posY: 380; width: 170; height: 100 }
    Picture { source: "mascot-happy-2"; posY: 120 + 12 * Math.sin(view.phase); width: 440; height: 440 }
    Repeater {
        model: 3
        Box {
            required property int index
            posX: (index - 1) * 70; posY: -200 + 18 * Math.max(0, Math.sin(view.phase - index))
            width: 40; height: 40; radius: Theme.pill
            color: Theme.blue; opacity: 1 - index * 0.3
        }
    }
    Label { textId: "Common_Loading"; posY: -310; bold: true; color: Theme.softInk }
}
