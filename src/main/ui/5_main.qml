import QtQuick
import Velmora

SceneWithShop {
    id: scene

    Node { name: "MainSound"; components: ["MainSound"] }
    Panel {
        name: "SceneControl"
        components: ["main_layout_resize", "studylevel_view_control"]
        posX: 0
        color: Theme.grass

        LevelRoad {}
        PromotionBanner { id: banner }
        Button {
            name: "btnContinue"; textId: "Main_Continue"; icon: "play_arrow"; release: "onClick_btnContinue"
            posX: banner.showing ? 250 : 0; posY: -690; width: banner.showing ? 500 : 560
        }
        BottomMenu {}
        MainHeader {}
    }

    // Back to front, so that the back key closes what lies on top. The day's pop-ups all open at once, so each
    // stays out of sight until those in front of it are gone.
    WindowCalendarBlock { opacity: event.visible ? 0 : event.opacity }
    WindowMyItemPopUp {}
    NewsListView {}
    NewsDetailView {}
    WindowEventPopUp { id: event; opacity: bonus.visible || scene.informing ? 0 : bonus.opacity }
    WindowLoginBonusPopUp { id: bonus; opacity: cheer.visible ? 0 : cheer.opacity }
    WindowMyStageStatus { id: cheer; opacity: prompt.visible ? 0 : 1 }
    TodayQuizView {}
    QuizSuccessView {}
    QuizFailView {}
    NotificationPrompt { id: prompt }
}
