import QtQuick
import Velmora

Panel {
    name: "WindowMyItemPopUp"
    components: ["my_item_load"]
    color: Theme.dim

    Box {
        width: 968; height: 1560; radius: Theme.popupRadius; color: Theme.page

        PopupTitle { textId: "Main_ItemBox"; pin: Qt.AlignTop; posY: -48; width: 680; height: 90 }
        IconButton { name: "btnClose"; release: "OnClick_Close"; icon: "close"; pin: Qt.AlignTop | Qt.AlignRight; posX: -40; posY: -40 }
        HStack {
            name: "Tabs"
            pin: Qt.AlignTop; posY: -180; spacing: 24
            MyItemListTab { name: "YopjonLogTab"; release: "GetYopjon_LogData_load"; textId: "Main_CoinHistory" }
            MyItemListTab { name: "MyItemTab"; release: "GetMyItemData_load"; textId: "Main_MyItems" }
        }
        ScrollView {
            pin: Qt.AlignTop; posY: -324; width: 948; height: 1188
            VStack { name: "Rows"; width: 948; spacing: 20; paddingBottom: 16 }
            Scrollbar {}
        }
        Node { posY: -200; EmptyView {} }
    }
}
