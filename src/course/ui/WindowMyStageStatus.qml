import QtQuick
import Velmora

// The stage cheer-up: the learner's profile block.
Popup {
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
        FigureTile { figureName: "LevelStatus"; textId: "Course_ShareDone"; color: Theme.successTint }
        FigureTile { figureName: "CardAmount"; textId: "Course_StagesDone"; color: Theme.blueTint }
        FigureTile { figureName: "ContinueCount"; textId: "Course_Streak"; color: Theme.redTint }
        FigureTile { figureName: "CoinAmount"; textId: "Course_Coins"; color: Theme.amberTint }
    }
    Button { name: "btnClose"; textId: "Course_KeepGoing"; release: "CherrupClose"; width: 784 }
}
