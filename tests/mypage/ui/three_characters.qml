import QtQuick
import Velmora

SignedInScene {
    components: ["CharacterSelectControl"]

    Node {
        name: "MyProfileBlock"
        components: ["myprofile_setup"]
        Avatar {}
        BadgeTag {}
        Label { name: "NickName" }
        Label { name: "CoinAmount" }
        Label { name: "ContinueCount" }
    }
    Panel {
        name: "ProfileSetupView"
        components: ["CharacterSelect"]
        posX: 0

        Node {
            name: "MyCharacter"; posY: 500
            Picture { name: "SelectImage"; width: 400; height: 400 }
        }
        Node { name: "CharacterBlock" }
        Button { name: "btnSave"; textId: "Common_Save"; release: "onClick_Register"; posY: -600 }
    }
}
