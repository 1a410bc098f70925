import QtQuick
import Velmora

Popup {
    name: "WindowReviewPopup1"
    components: ["WindowReviewPopup1Control"]
    picture: "mascot-hello"

    PopupTitle { textId: "Review_EnjoyTitle" }
    PopupMessage { textId: "Review_EnjoyMessage" }
    PopupButtons { noTextId: "Review_EnjoyNo"; noHandler: "OnClick_Cancel"; yesTextId: "Review_EnjoyYes" }
}
