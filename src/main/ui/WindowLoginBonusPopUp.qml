import QtQuick
import Velmora

Popup {
    name: "WindowLoginBonusPopUp"
    components: ["login_item_control"]
    picture: "coin"

    PopupTitle { name: "WindowTitle"; textId: "016" }
    Box {
        width: 784; height: 420; radius: Theme.cardRadius; color: Theme.amberTint
        Picture { source: "mascot-happy-3"; width: 380; height: 380 }
        Picture { source: "coin"; posX: -270; posY: -80; width: 120; height: 120; rotation: -12 }
        Picture { source: "coin"; posX: 280; posY: 70; width: 96; height: 96; rotation: 14 }
        Picture { source: "star"; posX: -290; posY: 110; width: 64; height: 64 }
        Picture { source: "star"; posX: 270; posY: -120; width: 52; height: 52 }
    }
    PopupMessage { name: "WindowMessage"; textId: "Main_BonusWaiting"; bold: true; color: Theme.ink }
    Button { name: "btnLoginItem"; textId: "Main_Receive"; release: "onClick_btnLoginItem"; width: 784; color: Theme.amber }
}
