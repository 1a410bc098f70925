import QtQuick
import Velmora

// Two pop-ups that are created when they are first needed: one from its file, one written here.
Scene {
    id: scene
    components: ["LifeLog"]

    Panel { name: "Front"; posX: 0 }
    Deferred { name: "DeferredPopup" }
    Deferred {
        name: "InlinePopup"
        Popup {
            name: "InlinePopup"
            components: ["LifeLog"]
            PopupTitle { name: "Title"; text: scene.color.toString() }
        }
    }
    Panel { name: "Back" }
}
