import QtQuick
import Velmora

// A learner's character on a disc, with their medal at its lower right; see showAvatar. Set only its width.
Box {
    id: avatar
    /// The width of a ring in the avatar's colour.
    property real ring: 0
    property alias hasMedal: medal.active
    /// -1 moves the medal to the left.
    property int medalSide: 1

    name: "ProfileImage"
    width: 124; height: width; radius: Theme.pill

    Picture { name: "ProfileImageIcon"; source: "Character/1"; width: avatar.width - 2 * avatar.ring; height: width }
    Picture {
        id: medal
        name: "UserMedalImage"; scale: 0
        posX: avatar.medalSide * avatar.width * 0.38; posY: -avatar.width * 0.32; width: 30 + avatar.width * 0.28; height: width
    }
}
