import QtQuick
import Velmora

FieldFrame {
    id: field
    editor: input

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
        verticalAlignment: TextInput.AlignVCenter; clip: true
        font.pixelSize: Theme.body; color: Theme.ink; selectionColor: Theme.blue
        maximumLength: field.maxLength; selectByMouse: true
        onAccepted: field.submit()
    }
}
