import QtQuick
import Velmora

// A field's title, with its rule at the right.
Node {
    property alias icon: icon.glyph
    property alias titleId: title.textId
    property alias ruleId: rule.textId
    width: 920; height: 64
    Icon { id: icon; pin: Qt.AlignLeft; width: 52; color: Theme.blue }
    Label { id: title; pin: Qt.AlignLeft; posX: 68; fontSize: Theme.button; bold: true; wrap: false }
    Label { id: rule; pin: Qt.AlignRight; fontSize: Theme.caption; wrap: false; color: Theme.softInk }
}
