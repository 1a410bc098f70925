import QtQuick
import Velmora

Popup {
    name: "WindowEventPopUp"
    components: ["event_view_control"]
    picture: "mascot-happy-2"

    Tag { textId: "Main_Event"; icon: "celebration"; color: Theme.violetTint }
    PopupTitle { name: "EventTitle"; textId: "Main_News" }
    ScrollView {
        width: 784; height: Math.min(body.height + 16, 700)
        PopupMessage { id: body; name: "EventBody"; textId: "Common_Empty" }
        Scrollbar {}
    }
    CheckBox { name: "btnNoMore"; textId: "Common_DoNotShowAgain"; changed: "onClick_btnNoMore"; width: 760 }
    Button { name: "btnClose"; textId: "Common_Close"; release: "OnClick_Close"; width: 784 }
}
