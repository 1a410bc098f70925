import QtQuick
import Velmora

Card {
    components: ["ui_language_control"]
    width: 984; height: body.textHeight + 400

    Box { name: "ReplyReplyBackImage"; fill: true; radius: Theme.cardRadius; color: Theme.page }
    Icon {
        name: "ReplyImage"
        pin: Qt.AlignLeft | Qt.AlignTop; posX: 40; posY: -52; glyph: "subdirectory_arrow_right"; color: Theme.blue
    }
    EntryBody {
        id: body
        textName: "board_reply_detail"; dateName: "board_reply_date"; textY: -120; pictureY: -120

        EntryCount { name: "good_count"; posY: -70 }
        EntryActions {
            posY: -70
            EntryAction { name: "btnGood"; icon: "thumb_up"; textId: "Board_Good"; color: Theme.blueTint }
            EntryAction { name: "btnEdit"; icon: "edit"; textId: "Common_Edit"; color: Theme.blueTint }
            EntryAction { name: "btnReplyWrite"; icon: "reply"; textId: "Board_Reply" }
        }
        EntryActions {
            posY: -190
            EntryQuietAction { name: "btnDelete"; icon: "delete"; textId: "Common_Delete"; ink: Theme.red }
            EntryQuietAction { name: "btnBad"; icon: "thumb_down"; textId: "Board_Bad" }
        }
    }
}
