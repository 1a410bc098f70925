import QtQuick
import Velmora

SceneWithShop {
    LevelTopView {}
    StageDetailView {}
    SlideTopView {}
    SlideVoicetestingView {}
    // The help, the answers, the stage's pop-ups and the reviews are created when they first open.
    Deferred { name: "WindowVoiceHelp" }
    Deferred { name: "WindowCharacterPopUp" }

    Deferred { name: "QuizSuccessView" }
    Deferred { name: "QuizFailView" }
    QuizResultView {}
    WindowInterCheerup {}
    WindowMyStageStatus {}
    StageCompleteView {}
    StageCoinResultView {}

    Deferred {
        name: "WindowStageRockHelp"
        Popup {
            name: "WindowStageRockHelp"
            picture: "mascot-sad-1"

            PopupTitle { textId: "Course_LockedTitle" }
            PopupMessage { textId: "Course_LockedMessage" }
            Button { name: "btnClose"; textId: "Common_OK"; release: "closePanel"; width: 784 }
        }
    }
    Deferred { name: "WindowBuyStagePopUp"; WindowOkCancelPopUp { name: "WindowBuyStagePopUp"; picture: "coin" } }

    Deferred { name: "WindowReviewPopup1" }
    Deferred { name: "WindowReviewPopup2" }
    Deferred { name: "WindowReviewPopup3" }
    Deferred { name: "WindowReviewPopup4" }
}
