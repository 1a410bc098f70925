import QtQuick
import Velmora

SignedInScene {
    Node {
        name: "SceneControl"; components: ["BoardMgmt"]; fill: true

        EntryListView {
            name: "BoardListView"; components: ["boardlist_layout_resize"]
            titleName: "BoardViewTitle"; containerName: "BoardParent"
            linkTextId: "Board_Questions"; linkHandler: "OnClick_Question"
        }
    }
    EmptyView { textId: "Board_NoPosts" }
    EntryMenu { components: ["board_menu_control"]; writeTextId: "Board_Write" }

    // The editors and pop-ups are created when they first open.
    Deferred {
        name: "BoardDetailView"
        EntryEditor {
            name: "BoardDetailView"; components: ["BoardWrite", "board_detail_layout_resize", "BoardDetailControl"]
            hintId: "Board_PostHint"; close: "onClick_PopupBoardwWriteHidden"
            EntrySaveButton { textId: "Board_Post"; release: "OnClick_BoardWrite" }
        }
    }
    Deferred {
        name: "BoardReplyDetailView"
        EntryEditor {
            name: "BoardReplyDetailView"; components: ["BoardReplyWrite", "board_reply_layout_resize"]
            hintId: "Board_ReplyHint"; close: "onClick_PopupBoardwWriteHidden"
            EntrySaveButton { textId: "Board_Send"; release: "OnClick_BoardReplyWrite" }
        }
    }
    Deferred { name: "WindowBoardHelp"; EntryHelp { name: "WindowBoardHelp" } }
    Deferred { name: "UserProfileView" }
    Deferred { name: "NickNameEditView" }
}
