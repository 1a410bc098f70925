import QtQuick
import Velmora

// How the listening screen works; shown on the first visit.
Popup {
    name: "WindowVoicePopUp"
    picture: "mascot-hello"; spacing: 24

    PopupTitle { name: "Title" }
    HelpStep { icon: "check"; textId: "WindowVoicePopUp_Tick" }
    HelpStep { icon: "play_arrow"; textId: "WindowVoicePopUp_Play" }
    HelpStep { icon: "repeat"; textId: "WindowVoicePopUp_Repeat" }
    HelpStep { icon: "format_list_bulleted"; tint: Theme.violet; textId: "WindowVoicePopUp_Open" }
    Button { name: "btnClose"; textId: "Common_OK"; release: "closePanel"; width: 784 }
}
