import QtQuick
import Velmora

ScrollPanel {
    name: "FaqDetailView"
    components: ["faq_detail", "mypage_layout_resize"]
    textId: "Settings_Faq"

    StackCard {
        spacing: 32
        Label { name: "FaqTitle"; width: 900; align: Qt.AlignLeft; fontSize: Theme.heading; bold: true; lineHeight: 1.25 }
        Box { width: 900; height: 3; color: Theme.line }
        Picture { name: "FaqImage"; width: 900; height: 500; radius: Theme.pictureRadius; fit: Picture.Cover }
        Label { name: "FaqContents"; width: 900; align: Qt.AlignLeft }
    }
}
