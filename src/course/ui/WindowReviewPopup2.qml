import QtQuick
import Velmora

Popup {
    name: "WindowReviewPopup2"
    components: ["WindowReviewPopup2Control"]
    picture: "mascot-happy-3"

    PopupTitle { textId: "Review_StoreTitle" }
    HStack {
        spacing: 16
        Repeater { model: 5; Picture { source: "star"; width: 96; height: 96 } }
    }
    PopupMessage { textId: "Review_StoreMessage" }
    FavourButtons { textId: "Review_StoreYes"; icon: "edit" }
}
