import QtQuick
import Velmora

Panel {
    name: "NewsListView"
    components: ["news_view_control"]

    ScrollView {
        name: "NoticeScrollView"
        pin: Qt.AlignTop; posY: -172; width: Viewport.width; height: 1748

        VStack {
            width: parent.width; spacing: 40; paddingTop: 32; paddingBottom: 64
            VStack { name: "Rows"; spacing: 24 }
            Button { name: "btnMore"; textId: "Common_More"; icon: "expand_more"; release: "OnClick_More"; scale: 0; color: Theme.blueTint }
        }
        Scrollbar {}
    }
    EmptyView {}
    Header { titleName: "WindowTitle"; textId: "Main_News"; back: "onClick_btnBack"; stripe: true }
}
