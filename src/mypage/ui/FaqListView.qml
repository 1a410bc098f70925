import QtQuick
import Velmora

ScrollPanel {
    name: "FaqListView"
    components: ["faq_view_control", "mypage_layout_resize"]
    textId: "Settings_Faq"; spacing: 20

    MoreButton {}
}
