import QtQuick
import Velmora

// It opens without coming to the front, so a scene lists it after whatever it has to cover.
Panel {
    name: "UserProfileView"
    components: ["user_profile_setup"]
    color: Theme.dim

    Box {
        posY: -30; width: 920; height: 1080; radius: Theme.popupRadius

        Box {
            pin: Qt.AlignTop; width: parent.width; height: 170; radius: parent.radius; bottomRadius: 0
            color: Theme.sky; bottomColor: Theme.skyLow
            IconButton {
                name: "btnNickNameEdit"; icon: "edit"; release: "OnClick_ProfileEdit"
                pin: Qt.AlignLeft; posX: 36; color: Theme.blue
            }
            IconButton { name: "btnBack"; icon: "close"; release: "onClick_btnBack"; pin: Qt.AlignRight; posX: -36 }
        }
        Node {
            posY: -44
            Avatar { posY: 500; width: 290; ring: 14 }
        }
        BadgeTag { posY: 338; height: 64; fontSize: Theme.label }
        Label { name: "NickName"; posY: 248; width: 824; height: 90; fontSize: Theme.title; bold: true; wrap: false }
        Box {
            name: "UserIntro"
            posY: 56; width: 824; height: 260; radius: Theme.chipRadius; color: Theme.page
            Label { width: 768; height: 236; fontSize: 40; lineHeight: 1.3; color: Theme.softInk }
        }
        Wrap {
            pin: Qt.AlignBottom; posY: 56; width: 824; spacing: 24
            ProfileFigure { name: "LevelStatus"; icon: "flag"; captionId: "UserProfileView_Course"; color: Theme.successTint; ink: Theme.success }
            ProfileFigure { name: "SpeackingCount"; icon: "mic"; captionId: "UserProfileView_Speaking"; color: Theme.blueTint; ink: Theme.blue }
            ProfileFigure { name: "ContinueCount"; icon: "event_available"; captionId: "UserProfileView_Days"; color: Theme.amberTint; ink: Theme.orange }
            ProfileFigure { name: "CardAmount"; icon: "style"; captionId: "UserProfileView_Cards"; color: Theme.violetTint; ink: Theme.violet }
        }
    }
}
