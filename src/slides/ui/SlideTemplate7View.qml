import QtQuick
import Velmora

ListLesson {
    components: ["slide_template7_play", "slide_template7_voice", "RowSpeaker"]

    Label { name: "SlideDesc1"; width: 968; align: Qt.AlignLeft; color: Theme.softInk }
    Picture { name: "SlideImage1"; width: 1000; height: 440; radius: Theme.cardRadius; fit: Picture.Cover }
    VStack { name: "Rows"; width: 1000; spacing: 28 }
}
