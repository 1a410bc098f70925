import QtQuick
import Velmora

// What TextField and TextArea share: the frame and the hint that shows while nothing is typed.
InputField {
    id: field
    property alias hintId: hint.textId
    /// In UTF-16 units.
    property int maxLength: 32767
    readonly property bool editing: editor?.activeFocus ?? false

    width: 900; height: 120; radius: Theme.chipRadius
    borderWidth: editing ? 5 : 3; borderColor: editing ? Theme.blue : Theme.line

    Label {
        id: hint
        name: field.name + "Hint"
        active: field.editor?.length === 0 && field.editor.preeditText === ""
        pin: Qt.AlignTop; posY: -29; width: field.width - 64; height: field.height - 58
        align: Qt.AlignLeft | Qt.AlignTop; color: Theme.slate
    }
}
