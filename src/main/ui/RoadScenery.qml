import QtQuick
import Velmora

// Sky, hills and trees beside a road of this length.
Node {
    id: scenery
    property real length

    fill: true

    Box { pin: Qt.AlignTop; posY: Theme.bleed; width: parent.width; height: Theme.bleed; color: Theme.sky }
    Box { pin: Qt.AlignTop; width: parent.width; height: 420; color: Theme.sky; bottomColor: Theme.grass }
    Repeater {
        model: [[520, 250], [-560, 690], [600, 1130], [-500, 1480], [540, 1900], [-560, 2250]]
        Picture {
            required property var modelData
            active: modelData[1] + height < scenery.length
            source: "road/hill"; pin: Qt.AlignTop; posX: modelData[0]; posY: -modelData[1]; width: 640; height: 260
        }
    }
    Repeater {
        model: [
            ["cloud", 90, 100, 130], ["cloud", -230, 120, 80], ["cloud", -620, 130, 150], ["cloud", 630, 190, 110],
            ["tree", -470, 620, 96], ["tree", -404, 616, 66], ["blossom", -640, 520, 96], ["tree", 640, 700, 96],
            ["blossom", 20, 930, 86], ["tree", 480, 950, 88], ["tree", 424, 972, 60], ["tree", -630, 1050, 88],
            ["tree", -474, 1300, 88], ["blossom", -400, 1290, 70], ["blossom", 630, 1330, 96],
            ["tree", 10, 1610, 72], ["blossom", 460, 1630, 96], ["tree", 380, 1670, 64], ["tree", -640, 1650, 96],
            ["blossom", 190, 1850, 90], ["tree", 290, 1830, 100], ["tree", 360, 1880, 66],
            ["tree", -470, 1990, 88], ["blossom", 450, 2320, 96], ["tree", 260, 2520, 88]
        ]
        SceneryThing { length: scenery.length }
    }
}
