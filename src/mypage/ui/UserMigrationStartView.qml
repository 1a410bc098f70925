import QtQuick
import Velmora

MigrationPanel {
    name: "UserMigrationStartView"
    components: ["user_migration_start", "mypage_layout_resize"]
    textId: "030"; picture: "mascot-hello"; noteId: "Migration_UseNote"
    buttonTextId: "030"; buttonHandler: "onClick_PassCode_Use"

    component Caption: Label { width: 904; align: Qt.AlignLeft; fontSize: Theme.label; bold: true; color: Theme.softInk }

    Caption { textId: "014" }
    TextField { name: "InputNickName"; hintId: "Migration_NameHint"; width: 920; maxLength: 30 }
    Node { height: 4 }
    Caption { textId: "Migration_PassCode" }
    TextField { name: "InputPassCode"; hintId: "Migration_CodeHint"; width: 920; maxLength: 30 }
}
