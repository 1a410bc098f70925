import QtQuick
import Velmora

Popup {
    name: "WindowReviewPopup3"
    components: ["WindowReviewPopup3Control"]
    picture: "mascot-sad-1"

    PopupTitle { textId: "Review_FeedbackTitle" }
    PopupMessage { textId: "Review_FeedbackMessage" }
    FavourButtons { textId: "Review_FeedbackYes"; icon: "mail" }
}
