import QtQuick
import Velmora

// The sea at the end of the road. The levels that are not on the road lie in it, two to a row.
VStack {
    id: sea
    readonly property color water: "#A9DBFA"

    width: Viewport.width

    Picture { source: "road/shore"; fit: Picture.Stretch; width: sea.width; height: 140 }
    VStack {
        width: sea.width; spacing: 16; paddingBottom: 290
        color: sea.water

        Box { floating: true; pin: Qt.AlignBottom; posY: -height + 2; width: sea.width; height: Theme.bleed; color: sea.water }
        Picture { floating: true; pin: Qt.AlignTop; source: "road/ripples"; width: 1080; height: 1000 }
        Tag { active: first.filled; textId: "Main_SideTrips"; icon: "sailing"; height: 80; color: Theme.blue }
        Wrap {
            width: 1040; spacing: 32; justify: 0.5
            RoadIsland { id: first; name: "LevelInfoItem8" }
            RoadIsland { name: "LevelInfoItem9" }
            RoadIsland { name: "LevelInfoItem10" }
            RoadIsland { name: "LevelInfoItem11" }
        }
    }
}
