import QtQuick
import Velmora

// A completed stage, as a postage stamp.
Picture {
    name: "MyCard"
    source: "stamp"; width: 310; height: 322

    Box {
        pin: Qt.AlignTop; posY: -22; width: 266; height: 226; radius: 12; color: Theme.sky; bottomColor: Theme.skyLow
        Picture { name: "CardImage"; source: "city-seoul"; width: 266; height: 226; radius: 12; fit: Picture.Cover }
    }
    Label {
        name: "CardText"
        pin: Qt.AlignBottom; posY: 12; width: 286; height: 60
        fontSize: Theme.caption; minFontSize: 24; lineHeight: 1.1; bold: true
    }
}
