import QtQuick
import Velmora

// Covers the scene for the moment in which a recording is written and judged.
Panel {
    name: "SlideVoicetestingView"
    backKey: "holds"
    color: Theme.clear
    Tag { posY: -380; height: 112; icon: "graphic_eq"; textId: "Voice_Checking"; fontSize: Theme.button; color: Theme.night }
}
