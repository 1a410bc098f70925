import QtQuick
import Velmora

Panel {
    name: "ProfileSetupView"
    components: ["profile_slide_effect", "profile_slide_setup", "mypage_layout_resize"]
    color: Theme.night

    Label { name: "Hint"; posY: 690; width: 960; height: 120; color: Theme.stamp }
    Node {
        posY: 170

        Repeater {
            model: 8
            Node {
                id: view
                required property int index
                name: "CharacterView" + (index + 1); tag: "ActiveSlide"
                components: ["swipe_move_horizontal"]
                posX: 900 * index; posY: -250; width: 800; height: 1120

                Box {
                    pin: Qt.AlignBottom; width: 800; height: 1220; radius: Theme.sheetRadius

                    Box {
                        pin: Qt.AlignTop; width: 800; height: 780; radius: Theme.sheetRadius; bottomRadius: 0
                        color: Theme.amberTint
                        Picture { source: "star"; posX: -310; posY: 290; width: 72; height: 72 }
                        Picture { source: "star"; posX: 316; posY: -280; width: 52; height: 52 }
                        Box {
                            width: 600; height: 600; radius: Theme.pill
                            Picture { source: "Character/" + (view.index + 1); width: 564; height: 564 }
                        }
                        Stripe { pin: Qt.AlignBottom }
                    }
                }
                Label { name: "CharacterName"; posY: -240; width: 704; height: 170; fontSize: Theme.display; bold: true; lineHeight: 1.15 }
                Button { name: "btnSelect"; textId: "MyPage_Choose"; icon: "check"; posY: -440; width: 680; scale: 0 }
                Button {
                    name: "btnBuyItem"; posY: -440; width: 680; scale: 0; color: Theme.amber
                    Tag { name: "CoinImage"; picture: "coin"; height: 104; fontSize: Theme.button; color: Theme.clear; ink: Theme.ink }
                }
            }
        }
    }
    PageDots { posY: -730; color: Theme.softInk }
    Header { titleName: "ProfileTitle"; textId: "026"; back: "OnClick_Back" }
}
