import QtQuick
import Velmora

// Several lines, which scroll to keep the cursor in view.
FieldFrame {
    id: field
    editor: edit
    height: 480

    Flickable {
        id: view
        anchors { fill: parent; margins: 29; leftMargin: 32; rightMargin: 32 }
        contentHeight: edit.height; clip: true; boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: edit
            width: view.width; height: Math.max(implicitHeight, view.height)
            textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap; readOnly: !field.interactable
            font.pixelSize: Theme.body; color: Theme.ink; selectionColor: Theme.blue
            onLengthChanged: if (length > field.maxLength) remove(field.maxLength, length)
            onCursorRectangleChanged: view.contentY = Math.min(cursorRectangle.top,
                Math.max(view.contentY, cursorRectangle.bottom - view.height))
        }
    }
}
