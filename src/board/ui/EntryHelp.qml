import QtQuick
import Velmora

Popup {
    picture: "mascot-hello"

    PopupTitle { name: "WindowTitle" }
    PopupMessage { name: "WindowsMessage2Text"; align: Qt.AlignLeft; fontSize: 40 }
    Button { name: "btnClose"; textId: "Common_OK"; release: "closePanel"; width: 784 }
}
