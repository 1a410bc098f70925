import QtQuick
import Velmora

// A tab's main view: the rows of one level below the level chooser. See LevelListScreen.
Panel {
    property alias titleName: header.titleName
    property alias titleId: header.textId
    property alias emptyTextId: empty.textId
    property alias listHeight: list.height

    name: "SceneControl"
    posX: 0; backKey: "passes" // the scene itself

    ScrollView {
        id: list
        name: "ScrollView"
        pin: Qt.AlignTop; posY: -324; width: Viewport.width
        VStack { width: parent.width; spacing: 24; paddingTop: 8; paddingBottom: 32 }
        Scrollbar { name: "Scrollbar1" }
    }
    Node { posY: 60; EmptyView { id: empty } }
    Header { id: header; name: "HeaderBackImage" }
    DropdownField {
        name: "LevelDropdown"; changed: "OnChanged_LevelDropdown"
        pin: Qt.AlignTop | Qt.AlignLeft; posX: 40; posY: -198; opacity: interactable ? 1 : 0.35
    }
}
