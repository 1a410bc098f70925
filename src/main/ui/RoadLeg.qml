import QtQuick
import Velmora

// The bend that leads to a city. Its dashes are amber while that city is open.
Node {
    required property RoadCity to
    active: to.active
    pin: Qt.AlignTop; posY: to.along.roadY(to.place - 1) + 60; width: 880; height: to.along.legHeight + 120
    transform: Scale { origin.x: 440; xScale: to.place % 2 ? -1 : 1 }

    Picture { source: "road/bend"; pin: Qt.AlignRight; width: 700; height: 460 }
    Picture { source: "road/dashes"; pin: Qt.AlignRight; width: 700; height: 460; color: to.locked ? "#E8D3A2" : Theme.amber }
}
