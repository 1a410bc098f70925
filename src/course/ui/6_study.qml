import QtQuick
import Velmora

SceneWithShop {
    LevelTopView {}
    StageDetailView {}
    SlideTopView {}
    SlideVoicetestingView {}
    WindowVoiceHelp {}
    WindowCharacterPopUp {}

    QuizSuccessView {}
    QuizFailView {}
    QuizResultView {}
    WindowInterCheerup {}
    WindowMyStageStatus {}
    StageCompleteView {}
    StageCoinResultView {}

    Popup {
        name: "WindowStageRockHelp"
        picture: "mascot-sad-1"

        PopupTitle { textId: "Course_LockedTitle" }
        PopupMessage { textId: "Course_LockedMessage" }
        Button { name: "btnClose"; textId: "Common_OK"; release: "closePanel"; width: 784 }
    }
    WindowOkCancelPopUp { name: "WindowBuyStagePopUp"; picture: "coin" }

    WindowReviewPopup1 {}
    WindowReviewPopup2 {}
    WindowReviewPopup3 {}
    WindowReviewPopup4 {}
}
