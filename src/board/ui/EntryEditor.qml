import QtQuick
import Velmora

// The panel in which a post, a reply or a question is written. Its children are its save buttons.
Panel {
    id: editor
    default property alias saveButtons: buttons.data
    /// "Board" or "Question": how the names of its title, writer block and input begin.
    property string subject: "Board"
    property alias hintId: input.hintId
    property alias close: header.back

    Header { id: header; titleName: editor.subject + "ViewTitle" }

    Card {
        name: editor.subject + "Writer"
        posY: 668; width: 1000; height: 176

        Avatar { pin: Qt.AlignLeft; posX: 28 }
        Label { name: "UserName"; posX: 70; width: 780; align: Qt.AlignLeft; bold: true; wrap: false }
        Label { name: "DateBlock"; pin: Qt.AlignRight; posX: -36; fontSize: Theme.caption; color: Theme.softInk }
    }
    Label { name: "WriteTitle"; posY: 510; width: 960; height: 70; align: Qt.AlignLeft; fontSize: Theme.button; bold: true }
    TextArea { id: input; name: editor.subject + "Detail"; posY: 25; width: 1000; height: 870 }

    Node {
        name: "EditorFooter"
        posY: -450

        Box { name: "Line1"; width: 1000; height: 3; color: Theme.line }
        Label {
            name: "HelpText"
            posY: -88; width: 960; height: 150; align: Qt.AlignLeft; fontSize: Theme.label; color: Theme.softInk
        }
        Node {
            id: buttons
            posY: -256; width: 1000; height: 136

            IconButton {
                name: "btnDelete"
                pin: Qt.AlignLeft; width: 136; icon: "delete"; blocksTouch: true
                ink: Qt.colorEqual(color, Theme.white) ? Theme.red : Theme.grey; shadowColor: Theme.shadow
            }
        }
    }
}
