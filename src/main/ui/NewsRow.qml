import QtQuick
import Velmora

HStack {
    name: "NewsRow"
    components: ["ui_language_control"]
    width: 1000; color: Theme.white; radius: Theme.cardRadius; shadowColor: Theme.shadow
    paddingX: 32; paddingTop: 36; paddingBottom: 36; spacing: 24

    IconButton { icon: "campaign"; color: Theme.amberTint; ink: Theme.orange }
    VStack {
        width: 704; spacing: 8
        Label { name: "NewsTitle"; width: 704; align: Qt.AlignLeft; bold: true; lineHeight: 1.3 }
        HStack {
            pin: Qt.AlignLeft; spacing: 16
            Label { name: "NewsDate"; fontSize: Theme.caption; color: Theme.softInk }
            Tag { name: "NewIcon"; textId: "Common_New"; height: 48; fontSize: Theme.caption; color: Theme.red }
        }
    }
    IconButton { name: "btnDetail"; icon: "chevron_right"; width: 80; color: Theme.clear; ink: Theme.slate }
}
