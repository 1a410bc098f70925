import QtQuick
import Velmora

// Comes to rest beside the continue button, which makes room while `showing`.
Node {
    readonly property bool showing: scale > 0 && frame.scale > 0

    name: "SubMenu"
    components: ["sub_menu_control"]
    posY: -460

    Card {
        id: frame
        name: "BannerImageParent"
        posX: -270; posY: -222; width: 460; height: 164; radius: Theme.chipRadius
        Picture { name: "BannerImage"; width: 444; height: 148; radius: Theme.pictureRadius }
    }
}
