import QtQuick
import Velmora

Card {
    name: "Row"
    width: 960; height: 152

    Picture { source: "profile-1-tiger"; pin: Qt.AlignLeft; posX: 16; width: 124; height: 124 }
    Label { bold: true }
}
