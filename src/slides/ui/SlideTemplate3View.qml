import QtQuick
import Velmora

LessonPage {
    components: ["slide_template3_play"]

    ScrollView {
        id: view
        name: "ScrollView"
        components: ["slide_scrollview_move"]
        posY: 92; width: 1080; height: 1416

        VStack {
            width: parent.width; spacing: 48; paddingBottom: 32
            paddingTop: Math.max(16, (view.height - card.height - 130) / 2)

            StackCard {
                id: card
                paddingX: 48; paddingTop: 48; paddingBottom: 56; spacing: 44
                Box {
                    width: 904; height: 452; radius: Theme.pictureRadius; color: Theme.sky; bottomColor: Theme.skyLow
                    Picture { name: "SlideImage1"; source: "city-seoul"; width: 904; height: 452; radius: Theme.pictureRadius; fit: Picture.Cover }
                }
                Label { name: "SlideDesc1"; width: 904; align: Qt.AlignLeft; lineHeight: 1.15 }
                Button { name: "btnYoutube"; textId: "Video_Watch"; icon: "play_arrow"; width: 904 }
            }
            Label { textId: "Video_OpensOutside"; width: 904; fontSize: Theme.label; color: Theme.softInk }
        }
        Scrollbar {}
    }
    Button {
        name: "btnChannnel"; textId: "Video_Channel"; icon: "subscriptions"
        posY: -712; width: 904; height: 128; color: Theme.blueTint
    }
}
