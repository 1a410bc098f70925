import QtQuick
import Velmora

TabBar {
    components: ["bottom_menu_control"]

    Tab { name: "btnStudy"; place: 0; icon: "school"; textId: "Tab_Study"; release: "OnClick_btnStudy" }
    Tab {
        name: "btnVoice"; place: 1; icon: "headset"; textId: "Tab_Listen"; release: "OnClick_btnVoice"
        NewDot { name: "NewVoiceSlide" }
    }
    Tab {
        name: "btnMovie"; place: 2; icon: "smart_display"; textId: "Tab_Videos"; release: "OnClick_btnMovie"
        NewDot { name: "NewMovieSlide" }
    }
    Tab { name: "btnMypage"; place: 3; icon: "person"; textId: "Tab_MyPage"; release: "OnClick_btnMypage" }
    Tab { name: "btnRanking"; place: 4; icon: "emoji_events"; textId: "Tab_Ranking"; release: "OnClick_Rangking" }

    // Takes the taps of a new learner until the first stage is entered. It draws nothing, so that the bar stays
    // readable; the tabs' locks say why they do not answer.
    Node { name: "BlockImage"; posY: parent.tabY; width: Viewport.width; height: 170; blocksTouch: true }
}
