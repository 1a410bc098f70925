import QtQuick
import Velmora

// A save button of an editor. It turns grey while what the editor shows cannot be saved.
Button {
    property color liveColor: Theme.blue

    name: "btnOpenSave"; pin: Qt.AlignRight; width: 832; icon: "send"
    color: interactable ? liveColor : Theme.grey
}
