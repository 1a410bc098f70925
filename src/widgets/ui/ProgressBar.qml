import QtQuick
import Velmora

// A track with a bar, the node `barName`, whose width the code sets from 0 to `fullWidth`.
Box {
    id: track
    property alias barName: bar.name
    property color barColor: Theme.blue
    property real fullWidth: width

    width: 700; height: 22; radius: Theme.pill; color: Theme.line

    Node {
        id: bar
        pin: Qt.AlignLeft; width: 0; height: track.height; color: track.barColor
        Box {
            pin: Qt.AlignLeft
            width: Math.min(1, bar.width / track.fullWidth) * track.width; height: track.height; radius: Theme.pill
            color: bar.color
        }
    }
}
