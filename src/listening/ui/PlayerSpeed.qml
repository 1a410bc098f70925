import QtQuick
import Velmora

Toggle {
    id: speed
    property alias textId: label.textId
    changed: "OnCheck_VoiceSpeed_Change"
    width: 168; height: 88; radius: Theme.pill; color: checked ? Theme.white : Theme.clear
    Label {
        id: label
        width: 140; fontSize: Theme.label; bold: true; wrap: false; color: speed.checked ? Theme.blue : Theme.white
    }
}
