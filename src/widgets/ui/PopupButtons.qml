import QtQuick
import Velmora

// The two answers of a pop-up: "btnClose" on the left, "btnOK" on the right.
Node {
    property alias noTextId: no.textId
    property alias noHandler: no.release
    property alias yesTextId: yes.textId
    property alias yesHandler: yes.release
    property alias yesColor: yes.color

    width: 784; height: 152

    Button {
        id: no
        name: "btnClose"; textId: "Common_No"; release: "OnClick_Close"
        pin: Qt.AlignLeft | Qt.AlignBottom; width: 380; color: Theme.blueTint
    }
    Button {
        id: yes
        name: "btnOK"; textId: "Common_Yes"; release: "OnClick_OK"
        pin: Qt.AlignRight | Qt.AlignBottom; width: 380
    }
}
