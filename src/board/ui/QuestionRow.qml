import QtQuick
import Velmora

// Its answer block, an AnswerGroup, is added when it is needed.
Card {
    components: ["ui_language_control"]
    width: 1032; height: body.textHeight + 280

    EntryBody {
        id: body
        textName: "question_detail"; dateName: "question_date"

        Box { name: "Line"; width: parent.width - 72; height: 3; color: Theme.line }
        EntryCount { name: "good_count"; posY: -50 }
        Tag { name: "question_status"; pin: Qt.AlignLeft; posX: 32; posY: -120; height: 56; fontSize: Theme.caption }
        EntryActions {
            posY: -70
            EntryAction { name: "btnGood"; width: 264; icon: "thumb_up"; textId: "Board_Good"; color: Theme.blueTint }
            EntryAction { name: "btnEdit"; width: 264; icon: "edit"; textId: "Common_Edit"; color: Theme.blueTint }
            EntryAction { name: "btnDetail"; width: 264; icon: "expand_more"; textId: "Board_Answer" }
            EntryAction { name: "btnHidden"; width: 264; icon: "expand_less"; textId: "Common_Close"; scale: 0 }
        }
    }
}
