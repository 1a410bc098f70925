import QtQuick
import Velmora

Popup {
    id: popup

    name: "WindowUserRulePopUp"
    components: ["UserRule"]

    PopupTitle { textId: "Terms_Title" }
    Box {
        width: popup.contentWidth; height: 940; radius: Theme.pictureRadius; color: Theme.page

        ScrollView {
            name: "TermsText"
            width: parent.width; height: parent.height - 24

            VStack {
                width: parent.width; paddingTop: 24; paddingBottom: 24

                Label { textId: "Terms_Text"; width: 712; align: Qt.AlignLeft; fontSize: Theme.label }
            }
            Scrollbar {}
        }
    }
    Button { name: "btnAgree"; textId: "Terms_Agree"; release: "OnClick_OK"; width: 784 }
    Button { name: "btnClose"; textId: "Common_Close"; release: "OnClick_Close"; width: 784; color: Theme.blueTint }
}
