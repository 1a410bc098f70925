import QtQuick
import Velmora

// A city of the road `along`, at this place on it, counted from 1.
LevelSlot {
    required property Node along
    required property int place
    name: "LevelInfoItem" + place
    active: place <= along.cities
    pin: Qt.AlignTop; posX: place % 2 ? -250 : 250; posY: along.roadY(place) + 310
}
