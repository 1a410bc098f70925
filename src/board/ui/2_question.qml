import QtQuick
import Velmora

SceneWithShop {
    Node {
        name: "SceneControl"; components: ["QuestionMgmt"]; fill: true

        EntryListView {
            name: "QuestionListView"; components: ["questionlist_layout_resize"]
            titleName: "QuestionViewTitle"; containerName: "QuestionParent"
            linkTextId: "BoardListView_BoardViewTitle"; linkHandler: "OnClick_FreeBoard"
        }
    }
    EmptyView { textId: "Board_NoQuestions" }
    EntryMenu {
        components: ["question_menu_control"]; writeTextId: "Board_Ask"
        writeMark: Tag {
            name: "FreeImage"; textId: "Board_Free"
            posX: 84; posY: 66; height: 48; fontSize: Theme.caption; color: Theme.amber
        }
    }

    // The editors and pop-ups are created when they first open.
    Deferred {
        name: "QuestionDetailView"
        EntryEditor {
            name: "QuestionDetailView"
            components: ["QuestionWrite", "question_detail_layout_resize", "QuestionDetailControl"]
            subject: "Question"; hintId: "Board_QuestionHint"; close: "onClick_PopupQuestionwWriteHidden"

            EntrySaveButton {
                name: "btnHiddenSave"; textId: "Board_AskPrivately"; release: "OnClick_btnHiddenSave"
                posX: -428; width: 412; icon: "lock"; fontSize: 40; liveColor: Theme.blueTint
            }
            EntrySaveButton {
                textId: "Board_AskOpenly"; release: "OnClick_btnOpenSave"
                width: 412; icon: "public"; fontSize: 40
            }
        }
    }
    Deferred { name: "WindowQuestioneHelp"; EntryHelp { name: "WindowQuestioneHelp" } }
    Deferred { name: "UserProfileView" }
    Deferred { name: "NickNameEditView" }
}
