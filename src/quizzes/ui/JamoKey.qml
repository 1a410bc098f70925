import QtQuick
import Velmora

Card {
    radius: Theme.chipRadius

    Label { fontSize: 112; bold: true; lineHeight: 1 }
    Picture { name: "ButtonIcon"; width: 156; height: 156; radius: Theme.pictureRadius; scale: 0 }
}
