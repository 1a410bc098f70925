import QtQuick
import Velmora

// No banner here: the word page needs the whole screen, as it has in a lesson.
Scene {
    Node { name: "SelfCheckControl"; components: ["self_check_control"] }

    Panel {
        name: "BookmarkListView"
        posX: 0; backKey: "passes" // the scene itself
        components: ["bookmark_data_load", "RowSpeaker"]

        ScrollView {
            name: "ScrollView"
            pin: Qt.AlignTop; posY: -324; width: Viewport.width; height: 1596
            VStack { name: "Rows"; width: parent.width; spacing: 32; paddingTop: 24; paddingBottom: 48 }
            Scrollbar {}
        }
        EmptyView { name: "NodataFound2"; textId: "BookmarkListView_Empty" }
        DropdownField { name: "LevelDropdown"; changed: "OnChanged_LevelDropdown"; pin: Qt.AlignTop; posY: -204; width: 1000 }
        Header { titleName: "Title"; back: "onClick_btnBack" }
    }
    Panel { posX: wordPage.posX; backKey: "passes" } // a lesson page brings no background of its own
    // The word page is a panel of this scene, which the back key closes.
    SlideTemplate2View {
        id: wordPage
        name: "SlideTemplate2View_Bookmark"
        components: ["MyWordPage", "ClosablePanel"]
        posX: Theme.parked; hasBar: false

        Button { name: "btnNextSlide"; textId: "075"; icon: "arrow_forward"; posY: -872; width: 984; height: 120; color: Theme.blueTint }
    }
    SlideVoicetestingView {}
    Deferred { name: "WindowVoiceHelp" }
}
