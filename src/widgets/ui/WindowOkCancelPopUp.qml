import QtQuick
import Velmora

Popup {
    property alias buttons: buttons

    name: "WindowOkCancelPopUp"
    components: ["confirm_window_popup_control"]
    picture: "mascot-happy-1"

    PopupTitle { name: "WindowTitle" }
    PopupMessage { name: "WindowsMessage" }
    PopupButtons { id: buttons }
}
