import QtQuick
import Velmora

TabBar {
    property alias writeTextId: write.textId
    property alias writeMark: mark.data

    Tab { name: "btnHome"; place: 0; count: 4; icon: "home"; textId: "M034"; release: "OnClick_btnHome" }
    Tab {
        name: "btnMyPage"; place: 1; count: 4; icon: "person"; textId: "M035"; release: "OnClick_btnMyPage"
        NewDot { name: "NewIcon"; components: ["BlinkEffect"] }
    }
    Tab {
        id: write
        name: "btnWrite"; place: 2; count: 4; icon: "edit"; release: "OnClick_btnWrite"
        Node { id: mark }
    }
    Tab { name: "btnHelp"; place: 3; count: 4; icon: "help"; textId: "Common_Help"; release: "OnClick_btnHelp" }
}
