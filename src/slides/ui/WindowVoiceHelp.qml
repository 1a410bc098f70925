import QtQuick
import Velmora

// How voice practice works.
Popup {
    name: "WindowVoiceHelp"
    picture: "mascot-hello"; spacing: 24
    PopupTitle { name: "Title" }
    HelpStep { icon: "volume_up"; textId: "WindowVoiceHelp_Listen" }
    HelpStep { icon: "mic"; tint: Theme.orange; textId: "WindowVoiceHelp_Record" }
    HelpStep { icon: "hearing"; textId: "WindowVoiceHelp_Compare" }
    HelpStep { icon: "bookmark"; tint: Theme.violet; textId: "WindowVoiceHelp_Save" }
    Button { name: "btnClose"; textId: "Common_OK"; release: "closePanel"; width: 784 }
}
