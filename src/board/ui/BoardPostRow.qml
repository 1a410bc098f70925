import QtQuick
import Velmora

// Its reply block, a CommentGroup, is added when it is needed and makes the row taller than its card.
Node {
    components: ["ui_language_control"]
    width: 1032; height: card.height

    Card {
        id: card
        pin: Qt.AlignTop; width: parent.width; height: body.textHeight + 460

        EntryBody {
            id: body
            textName: "board_detail"; dateName: "board_date"; footGap: 75

            Box { name: "Line"; width: parent.width - 72; height: 3; color: Theme.line }
            EntryCount { name: "good_count"; posY: -50 }
            EntryCount { name: "reply_count"; posY: -120; icon: "chat_bubble"; iconColor: Theme.blue }
            EntryActions {
                posY: -80
                EntryAction { name: "btnGood"; icon: "thumb_up"; textId: "Board_Good"; color: Theme.blueTint }
                EntryAction { name: "btnEdit"; icon: "edit"; textId: "Common_Edit"; color: Theme.blueTint }
                EntryAction { name: "btnDetail"; icon: "expand_more"; textId: "Board_Replies" }
                EntryAction { name: "btnHidden"; icon: "expand_less"; textId: "Common_Close"; scale: 0 }
                EntryAction { name: "btnBoardReplyWrite"; icon: "reply"; textId: "Board_Reply" }
            }
            EntryActions {
                posY: -210
                EntryQuietAction { name: "btnBad"; icon: "thumb_down"; textId: "Board_Bad" }
            }
        }
    }
}
