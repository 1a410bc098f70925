import QtQuick
import Velmora

Panel {
    name: "NewsListView"
    components: ["news_view_control", "news_layout_resize"]

    ScrollView {
        name: "NoticeScrollView"
        pin: Qt.AlignTop; posY: -172; width: Viewport.width; height: 1748

        VStack {
            name: "Rows"
            width: parent.width; spacing: 24; paddingTop: 32; paddingBottom: 64

            MoreButton {}
        }
        Scrollbar {}
    }
    EmptyView {}
    Header { titleName: "WindowTitle"; textId: "Main_News"; back: "onClick_btnBack"; stripe: true }
}
