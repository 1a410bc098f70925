import QtQuick
import Velmora

Card {
    name: "FaqRow"
    width: 1000; height: 152

    Icon { glyph: "help"; pin: Qt.AlignLeft; posX: 36; color: Theme.blue }
    Label { name: "FaqTitle"; pin: Qt.AlignLeft; posX: 120; width: 760; height: 132; align: Qt.AlignLeft; lineHeight: 1.2 }
    IconButton { name: "btnDetail"; pin: Qt.AlignRight; posX: -8; icon: "chevron_right"; color: Theme.clear; ink: Theme.softInk }
}
