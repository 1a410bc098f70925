import QtQuick
import Velmora

Panel {
    name: "NewsDetailView"
    components: ["news_detail", "news_layout_resize"]

    ScrollView {
        name: "NoticeScrollView"
        pin: Qt.AlignTop; posY: -172; width: Viewport.width; height: 1748

        VStack {
            width: parent.width; paddingTop: 32; paddingBottom: 64 + footer.scale * footer.height

            StackCard {
                name: "BackImage2"
                paddingX: 48; paddingTop: 48; paddingBottom: 56
                Tag { name: "NewsDate"; pin: Qt.AlignLeft; icon: "schedule"; fontSize: Theme.caption }
                Label { name: "NewsTitle"; width: 904; align: Qt.AlignLeft; fontSize: Theme.title; bold: true; lineHeight: 1.25 }
                Picture { name: "NewsImage"; radius: Theme.pictureRadius }
                Label { name: "NewsContents"; width: 904; align: Qt.AlignLeft }
            }
        }
        Scrollbar {}
    }
    Node {
        id: footer
        name: "Footer"
        pin: Qt.AlignBottom; width: Viewport.width; height: 320

        Box { pin: Qt.AlignTop; width: parent.width; height: Theme.bleed; radius: Theme.sheetRadius; borderWidth: 2; borderColor: Theme.line; blocksTouch: true }
        CheckBox { name: "NoMoreBlock"; textId: "Common_DoNotShowAgain"; changed: "onClick_btnNoMore"; posY: 84; width: 880 }
        Button { name: "btnOK"; textId: "Common_OK"; release: "onClick_btnOK"; posY: -50; width: 904 }
    }
    Header {
        titleName: "WindowTitle"; textId: "Main_News"; back: "onClick_btnBack"; stripe: true
        IconButton {
            name: "btnClose"; release: "onClick_btnClose"
            pin: Qt.AlignRight; posX: -24; icon: "close"; iconSize: 62; color: Theme.clear; ink: Theme.white
        }
    }
}
