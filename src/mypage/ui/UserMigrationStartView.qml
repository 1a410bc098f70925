import QtQuick
import Velmora

MigrationPanel {
    name: "UserMigrationStartView"
    components: ["user_migration_start", "mypage_layout_resize"]
    textId: "030"; picture: "mascot-hello"; noteId: "Migration_UseNote"
    buttonTextId: "030"; buttonHandler: "onClick_PassCode_Use"

    MigrationStartCaption { textId: "014" }
    TextField { name: "InputNickName"; hintId: "Migration_NameHint"; width: 920; maxLength: 30 }
    Node { height: 4 }
    MigrationStartCaption { textId: "Migration_PassCode" }
    TextField { name: "InputPassCode"; hintId: "Migration_CodeHint"; width: 920; maxLength: 30 }
}
