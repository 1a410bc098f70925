import QtQuick
import Velmora

// A figure of the learner's on a tinted tile, optionally after a small picture, with a caption below.
Box {
    id: tile
    property alias figureName: figure.name
    property alias fontSize: figure.fontSize
    property alias textId: caption.textId
    property alias picture: picture.source
    property alias ink: picture.color

    width: 380; height: 180; radius: Theme.chipRadius

    HStack {
        posY: 28; spacing: 12
        Picture { id: picture; active: source !== ""; width: 56; height: 56 }
        Label { id: figure; maxWidth: tile.width - (picture.active ? 88 : 40); fontSize: Theme.title; bold: true; wrap: false }
    }
    Label { id: caption; posY: -44; width: tile.width - 16; wrap: false; fontSize: Theme.caption; color: Theme.softInk }
}
