import QtQuick
import Velmora

ListLesson {
    components: ["slide_template2_total", "slide_template2_total_voice", "RowSpeaker"]

    VStack { name: "Rows"; width: 1000; spacing: 32 }
    HStack {
        spacing: 24; paddingTop: 16
        Picture { source: "mascot-happy-1"; width: 260; height: 260 }
        Label { textId: "Voice_SummaryHint"; width: 640; align: Qt.AlignLeft; color: Theme.softInk }
    }
}
