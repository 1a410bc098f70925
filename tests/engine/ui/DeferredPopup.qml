import QtQuick
import Velmora

Popup {
    name: "DeferredPopup"
    components: ["LifeLog"]

    PopupTitle { name: "Title"; text: "Deferred" }
    Button { name: "btnLog"; text: "Log"; release: "log"; width: 784 }
    Button { name: "btnClose"; text: "Close"; release: "closePanel"; width: 784 }
}
