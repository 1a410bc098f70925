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
    // These lead on by their own buttons and need the player as it is, so the back key waits for them.
    QuizResultView { backKey: "holds" }
    WindowInterCheerup { backKey: "holds" }
    WindowMyStageStatus { backKey: "holds" }
    StageCompleteView { backKey: "holds" }
    StageCoinResultView { backKey: "holds" }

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
