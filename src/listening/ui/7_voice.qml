import QtQuick
import Velmora

SignedInScene {
    LevelListPanel {
        components: ["main_slide_select_control", "main_voice_list_control", "voicemain_layout_resize"]
        titleName: "VoiceViewTitle"; titleId: "Listening_Title"; emptyTextId: "Listening_Empty"
        listHeight: 1107

        CheckBox {
            name: "checkStageAll"; changed: "Toggle_CheckAll"; textId: "Listening_All"; ink: Theme.ink
            pin: Qt.AlignTop | Qt.AlignRight; posX: -40; posY: -202; width: 350; opacity: interactable ? 1 : 0.35
        }
        PlayerBar { name: "MainVoiceMenu"; components: ["SequencePlayer"]; hintId: "Listening_Hint"; posY: -563 }
    }
    BottomMenu {}

    Panel {
        name: "VoiceListView"
        components: ["sub_voice_load_control", "voicelist_layout_resize"]

        ScrollView {
            name: "ScrollView"
            pin: Qt.AlignTop; posY: -172; width: Viewport.width; height: 1425
            VStack { width: parent.width; spacing: 24; paddingTop: 32; paddingBottom: 32 }
            Scrollbar { name: "Scrollbar2" }
        }
        Header {
            name: "HeaderBackImage"; titleName: "VoiceListViewTitle"; titleWidth: 600; back: "onClick_btnBack"
            Button {
                name: "btnNextSlide"; release: "Click_Next_Slide"; textId: "Common_Next"
                pin: Qt.AlignRight; posX: -24; width: 200; height: 88
                fontSize: Theme.label; color: Theme.bluePressed; shadowColor: Theme.clear
            }
        }
        PlayerBar { name: "SubVoiceMenu"; components: ["sub_play_menu_control"]; hintId: "Listening_NoPhrases"; posY: -729 }
    }
    WindowVoicePopUp {}
}
