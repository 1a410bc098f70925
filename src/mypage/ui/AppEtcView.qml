import QtQuick
import Velmora

ScrollPanel {
    name: "AppEtcView"
    components: ["app_etc_data_load", "mypage_layout_resize"]
    titleName: "EtcTitle"; paddingBottom: 480

    Picture { source: "city-seoul"; width: 440; height: 330 }
    StackCard {
        Label { name: "EtcDesc"; width: 920; align: Qt.AlignLeft }
    }

    headerItems: IconButton {
        name: "btnPage7"; release: "OnClick_Page7"
        pin: Qt.AlignRight; posX: -24; icon: "smart_display"; iconSize: 62; color: Theme.clear; ink: Theme.white
    }
    overlay: [
        Card { active: facebook.scale > 0; posY: facebook.posY + 4; width: 1000; height: 236; blocksTouch: true },
        AppEtcLink { name: "btnPage1"; release: "OnClick_Page1"; posX: -360; textId: "Settings_Website"; icon: "public"; tint: Theme.amber },
        AppEtcLink { id: facebook; name: "btnPage2"; release: "OnClick_Page2"; posX: -180; textId: "Review_Facebook"; icon: "thumb_up"; tint: Theme.blue },
        AppEtcLink { name: "btnPage3"; release: "OnClick_Page3"; posX: 0; textId: "Review_Twitter"; icon: "tag"; tint: Theme.night },
        AppEtcLink { name: "btnPage4"; release: "OnClick_Page4"; posX: 180; textId: "Settings_Instagram"; icon: "photo_camera"; tint: Theme.violet },
        AppEtcLink { name: "btnPage5"; release: "OnClick_Page5"; posX: 360; textId: "Review_Line"; icon: "chat"; tint: Theme.success },
        AppEtcLink { name: "btnPage6"; release: "OnClick_Page6"; textId: "Settings_Blog"; icon: "article"; tint: Theme.success }
    ]
}
