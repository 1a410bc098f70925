import QtQuick
import Velmora

// A small button at the foot of a row; `slot` counts from the right.
Button {
    property int slot

    pin: Qt.AlignRight; posX: -32 - slot * (width + 12); width: 224; height: 96
    fontSize: 34; color: Theme.page
}
