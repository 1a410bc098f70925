import QtQuick
import Velmora

// The stage cheer-up: the learner's profile block.
Popup {
    component Figure: Box {
        property alias figureName: figure.name
        property alias textId: caption.textId

        width: 380; height: 180; radius: Theme.chipRadius
        Label { id: figure; posY: 28; width: 340; height: 80; fontSize: Theme.title; bold: true; wrap: false }
        Label { id: caption; posY: -44; width: 350; wrap: false; fontSize: Theme.caption; color: Theme.softInk }
    }

    name: "WindowMyStageStatus"
    components: ["study_cheerup_control", "myprofile_setup"]

    Node {
        width: 784; height: 110
        Avatar { pin: Qt.AlignBottom; width: 320; ring: 14 }
    }
    VStack {
        spacing: 12
        PopupTitle { name: "NickName" }
        BadgeTag { maxTextWidth: 700 }
        PopupMessage { textId: "Course_CheerMessage" }
    }
    Wrap {
        width: 784; spacing: 24
        Figure { figureName: "LevelStatus"; textId: "Course_ShareDone"; color: Theme.successTint }
        Figure { figureName: "CardAmount"; textId: "Course_StagesDone"; color: Theme.blueTint }
        Figure { figureName: "ContinueCount"; textId: "Course_Streak"; color: Theme.redTint }
        Figure { figureName: "CoinAmount"; textId: "Course_Coins"; color: Theme.amberTint }
    }
    Button { name: "btnClose"; textId: "Course_KeepGoing"; release: "CherrupClose"; width: 784 }
}
