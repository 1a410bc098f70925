import QtQuick
import Velmora

SceneWithShop {
    Node { name: "MainSound"; components: ["MainSound"] }
    Panel {
        name: "SceneControl"
        components: ["main_layout_resize", "studylevel_view_control"]
        posX: 0; backKey: "passes" // the screen itself
        color: Theme.grass

        LevelRoad {}
        // The sheet at the foot of the road that holds the banner and the continue button, so that no city lies
        // under them.
        Box {
            name: "RoadFoot"
            pivotY: 1; posY: -568; width: Viewport.width; height: 400 + Theme.bleed
            radius: 48; bottomRadius: 0; borderWidth: 2; borderColor: Theme.line; blocksTouch: true
        }
        PromotionBanner { id: banner }
        Button {
            name: "btnContinue"; textId: "Main_Continue"; icon: "play_arrow"; release: "onClick_btnContinue"
            posX: banner.showing ? 250 : 0; posY: -690; width: banner.showing ? 500 : 560
        }
        BottomMenu {}
        MainHeader {}
    }

    // Back to front. The day's pop-ups open at once, and the screen keeps each out of sight behind the one in front.
    // All but the notification prompt, which decides by itself when it shows, are created when they first open.
    Deferred { name: "WindowCalendarBlock" }
    Deferred { name: "WindowMyItemPopUp" }
    Deferred { name: "NewsListView" }
    Deferred { name: "NewsDetailView" }
    Deferred { name: "WindowEventPopUp" }
    Deferred { name: "WindowLoginBonusPopUp" }
    Deferred { name: "WindowMyStageStatus" }
    Deferred { name: "TodayQuizView" }
    Deferred { name: "QuizSuccessView" }
    Deferred { name: "QuizFailView" }
    NotificationPrompt {}
}
