import QtQuick
import Velmora

SignedInScene {
    LevelListPanel {
        components: ["movie_load_control", "movielist_layout_resize"]
        titleName: "MovieListViewTitle"; titleId: "Movie_Title"; emptyTextId: "Movie_Empty"
        listHeight: 1310

        Button {
            name: "MovieMenu"; release: "onClick_btnYoutube"; textId: "Movie_Channel"; icon: "subscriptions"
            pin: Qt.AlignTop | Qt.AlignRight; posX: -40; posY: -198; width: 376; height: 104
            fontSize: 40; color: Theme.blueTint
        }
    }
    BottomMenu {}

    Panel {
        name: "MovieDetailView"
        components: ["movie_item_load", "moviedetail_layout_resize"]

        ScrollView {
            name: "ScrollView"
            pin: Qt.AlignTop; posY: -172; width: Viewport.width; height: 1470

            VStack {
                width: parent.width; paddingTop: 32; paddingBottom: 32
                StackCard {
                    spacing: 36
                    Picture { name: "SlideImage"; width: 920; height: 460; radius: Theme.pictureRadius; fit: Picture.Cover }
                    Label { name: "SlideTitle"; width: 920; align: Qt.AlignLeft; fontSize: Theme.title; bold: true; lineHeight: 1.25 }
                    Button { name: "btnYoutube"; textId: "Movie_Watch"; icon: "play_arrow"; width: 920 }
                    Label { name: "SlideText"; width: 920; align: Qt.AlignLeft; lineHeight: 1.4; color: Theme.softInk }
                }
            }
            Scrollbar { name: "Scrollbar2" }
        }
        Header { titleName: "MovieDetailViewTitle"; back: "onClick_btnBack" }
        Button { name: "btnChannnel"; textId: "Movie_More"; icon: "subscriptions"; posY: -756; width: 1000; height: 128; color: Theme.blueTint }
    }
}
