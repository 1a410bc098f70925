import QtQuick
import Velmora

Panel {
    name: "MyPageMainView"
    components: ["mypage_layout_resize"]
    posX: 0; color: Theme.stamp; backKey: "passes"

    Node {
        name: "Body"
        fill: true

        ScrollView {
            name: "ScrollView"
            pin: Qt.AlignTop; posY: -156; width: Viewport.width; height: 1524

            VStack {
                // Room for the album's last row, which a tall screen shows below the block while it holds few cards.
                width: parent.width; paddingBottom: 40 + (block && block.height <= 780 ? 350 * (block.albumRows - 2) : 0)

                Node {
                    name: "MyProfileBlock"
                    components: ["myprofile_setup"]
                    width: 1000; height: 820

                    Box {
                        pin: Qt.AlignTop; posY: 2; width: Viewport.width; height: 256; color: Theme.blue
                        Picture { source: "scenery-cloud"; posX: -390; posY: 50; width: 200; height: 110; opacity: 0.16 }
                        Picture { source: "scenery-cloud"; posX: 380; posY: 40; width: 160; height: 90; opacity: 0.16 }
                    }
                    Card {
                        pin: Qt.AlignTop; posY: -136; width: 1000; height: 470; radius: Theme.sheetRadius

                        Avatar { posY: 235; width: 256; ring: 12; medalSide: -1 }
                        IconButton {
                            name: "btnProfileMenu"; release: "OnClick_btnProfileMenuView"
                            posX: 104; posY: 156; width: 84; icon: "edit"; iconSize: 44; color: Theme.blueTint
                        }
                        HStack {
                            posY: 44; spacing: 16
                            Label { name: "NickName"; maxWidth: 600; fontSize: Theme.title; bold: true; wrap: false }
                            BadgeTag {}
                        }
                        HStack {
                            pin: Qt.AlignBottom; posY: 24; spacing: 20
                            MyPageFigure { figureName: "CoinAmount"; textId: "Course_Coins"; picture: "coin"; color: Theme.amberTint }
                            MyPageFigure {
                                figureName: "ContinueCount"; textId: "Course_Streak"
                                picture: "icon:local_fire_department"; ink: Theme.orange; color: Theme.redTint
                            }
                            MyPageFigure {
                                figureName: "LevelStatus"; textId: "UserProfileView_Course"
                                picture: "icon:flag"; ink: Theme.success; color: Theme.successTint
                            }
                        }
                    }
                    MenuRow {
                        name: "btnBookMark"; textId: "Main_MyWords"; release: "OnClick_btnBookMarkView"
                        pin: Qt.AlignTop; posY: -636; icon: "bookmark"; ink: Theme.violet; shadowColor: Theme.shadow
                    }
                    // Reaches into the gap above the first line of cards.
                    HStack {
                        name: "MyCardBlockText"
                        pin: Qt.AlignLeft | Qt.AlignBottom; posX: 8; posY: -44; spacing: 20
                        Label { textId: "MyPage_Cards"; fontSize: Theme.heading; bold: true; wrap: false }
                        Tag { name: "CardAmount"; text: "0"; color: Theme.white; ink: Theme.blue }
                    }
                }
                Node {
                    id: block
                    // Rows of the album that the screen shows at rest; a taller screen shows one more.
                    readonly property int albumRows: 2 + Math.floor((Viewport.height - 1920) / 350)

                    name: "MyCardBlock"
                    components: ["mycard_setup"]
                    width: 1000; height: 780

                    // The album's free places, where the cards of the stages still to finish will go.
                    Node {
                        pin: Qt.AlignLeft | Qt.AlignTop
                        active: cards.children.length > 0
                        Repeater {
                            model: 3 * block.albumRows
                            AlbumSlot { required property int index; posX: 150 + 350 * (index % 3); posY: -230 - 350 * Math.floor(index / 3) }
                        }
                    }
                    Node { id: cards; name: "Cards"; pin: Qt.AlignLeft | Qt.AlignTop }
                    EmptyView { name: "NodataFound1"; textId: "M003"; discSize: 340; spacing: 24; pivotY: 0.7 }
                    Icon {
                        id: spinner
                        name: "CardLoading"; glyph: "autorenew"; posY: 120; width: 104; color: Theme.blue
                        NumberAnimation on rotation { from: 0; to: 360; duration: 1200; loops: Animation.Infinite; running: spinner.visible }
                    }
                }
            }
        }
    }
    Header {
        titleName: "MyPageMainViewHeader"; textId: "Tab_MyPage"; stripe: false
        IconButton {
            name: "btnSetting"; release: "OnClick_btnSettingView"
            pin: Qt.AlignRight; posX: -24; icon: "settings"; iconSize: 62; color: Theme.clear; ink: Theme.white
        }
    }
}
