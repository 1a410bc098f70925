import QtQuick
import Velmora

// The frame of a lesson page. A kind's own nodes go between y = 800 and y = -816; a centred "ScrollView" of that
// height grows to fill a tall screen.
StripPage {
    /// Less where the kind has a button at the right of the title.
    property alias titleWidth: title.width
    property bool hasBar: true
    /// The height that the content leaves empty above the bar. Hills fill it when it is enough.
    property real spareHeight: 0

    Box {
        name: "SlideNo"
        pin: Qt.AlignTop | Qt.AlignLeft; posX: 160; posY: -52
        width: 132; height: 64; radius: Theme.pill; color: Theme.blueTint
        Label { width: 124; fontSize: Theme.label; bold: true; wrap: false; color: Theme.blue }
    }
    Label {
        id: title
        name: "SlideTitle"
        pin: Qt.AlignTop | Qt.AlignLeft; posX: 316; posY: -20; width: 724; height: 128
        align: Qt.AlignLeft; fontSize: Theme.button; bold: true; lineHeight: 1.2
    }
    DayScenery { active: parent.spareHeight > height - 60; pivotY: 0; posY: bar.posY - 864 }
    PageBar {
        id: bar
        active: parent.hasBar
        IconButton {
            name: "LeftButton"; pin: Qt.AlignLeft; posX: 48
            icon: "chevron_left"; iconSize: 68; color: Theme.bluePressed; ink: Theme.white; shadowColor: Theme.clear
        }
        IconButton {
            name: "RightButton"; pin: Qt.AlignRight; posX: -48
            icon: "chevron_right"; iconSize: 68; ink: Theme.blue; shadowColor: Theme.clear
        }
    }
    PageDots { active: parent.hasBar; pin: Qt.AlignBottom; posY: 52 }
}
