import QtQuick
import Velmora

MigrationPanel {
    name: "UserMigrationView"
    components: ["user_migration_control", "mypage_layout_resize"]
    textId: "029"; picture: "mascot-happy-1"; noteId: "Migration_MakeNote"
    buttonTextId: "029"; buttonHandler: "onClick_PassCode_Make"

    MigrationCaption { textId: "014" }
    Label { name: "NickNameText"; width: 920; height: 96; fontSize: Theme.title; bold: true }
    MigrationCaption { textId: "Migration_PassCode" }
    Box {
        width: 920; height: 168; radius: Theme.chipRadius
        color: Theme.amberTint; borderWidth: 4; borderColor: Theme.amber; dashed: true
        Label { id: code; name: "PassCodeText"; width: 860; height: 140; fontSize: Theme.display; bold: true }
        Label { active: code.text === ""; textId: "Migration_NoCode"; width: 860; height: 140; color: Theme.softInk }
    }
    Label { name: "ExpireDateText"; active: text !== ""; width: 920; fontSize: Theme.label; color: Theme.softInk }
}
