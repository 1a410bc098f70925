import QtQuick
import Velmora

SignedInScene {
    Panel {
        name: "RangkingView"
        posX: 0; backKey: "passes" // the scene itself
        components: ["rangking_view_control", "rankinglist_layout_resize"]

        Header {
            titleName: "RangkingViewTitle"; textId: "Tab_Ranking"; back: "OnClick_Back"; stripe: false

            Box { pin: Qt.AlignBottom; posY: -height + 1; width: parent.width; height: 110; color: Theme.blue }
            IconButton {
                name: "btnHelp"; release: "OnClick_Help"
                pin: Qt.AlignRight; posX: -24; icon: "help_outline"; iconSize: 62; color: Theme.clear; ink: Theme.white
            }
        }
        Node {
            name: "Body"
            posY: 720

            // It reaches behind the tab bar, which the padding at its foot makes up for.
            ScrollView {
                name: "ScrollView"
                pin: Qt.AlignTop; width: Viewport.width

                VStack {
                    width: parent.width; spacing: 24; paddingTop: 8; paddingBottom: 244
                    Box {
                        name: "crown_back"
                        width: 1032; height: 260; radius: Theme.cardRadius; color: Theme.night
                        Picture { source: "star"; posX: -450; posY: 76; width: 44; height: 44 }
                        Picture { source: "star"; posX: -240; posY: 84; width: 30; height: 30 }
                        Picture { source: "Character/crown"; posX: -350; width: 190; height: 190 }
                        VStack {
                            posX: 140; spacing: 4
                            Label { textId: "Ranking_VipTitle"; width: 680; align: Qt.AlignLeft; fontSize: Theme.heading; bold: true; color: Theme.amber }
                            Label { textId: "Ranking_VipHelp"; width: 680; align: Qt.AlignLeft; fontSize: Theme.label; color: Theme.white }
                        }
                    }
                    VStack { name: "RangkingParent"; spacing: 20 }
                }
                Scrollbar {}
            }
            RangkingDetail {
                name: "MyRangkingItem"
                components: ["my_rangking_view"]
                posY: -206; color: Theme.amberTint; borderWidth: 5; borderColor: Theme.amber
            }
            HStack {
                posY: -14; width: 1032; height: 184; justify: 0.5
                color: Theme.white; radius: Theme.cardRadius; shadowColor: Theme.shadow

                RankingTabButton { name: "RangkingButton1"; release: "GetRangkingData1_List"; icon: "flag"; textId: "Ranking_Stages" }
                RankingTabButton { name: "RangkingButton2"; release: "GetRangkingData2_List"; icon: "local_fire_department"; textId: "Ranking_Streak" }
                RankingTabButton { name: "RangkingButton3"; release: "GetRangkingData3_List"; icon: "diamond"; textId: "Ranking_Vip" }
                RankingTabButton { name: "RangkingButton4"; release: "GetRangkingData4_List"; icon: "mic"; textId: "Ranking_Speak" }
                RankingTabButton { name: "RangkingButton5"; release: "GetRangkingData5_List"; icon: "today"; textId: "Ranking_Day" }
                RankingTabButton { name: "RangkingButton6"; release: "GetRangkingData6_List"; icon: "date_range"; textId: "Ranking_Week" }
                RankingTabButton { name: "RangkingButton7"; release: "GetRangkingData7_List"; icon: "calendar_month"; textId: "Ranking_Month" }
            }
        }
        Node { posY: -120; EmptyView { textId: "Ranking_Empty" } }
    }
    BottomMenu {}
    // The pop-ups are created when they first open.
    Deferred { name: "WindowRankingHelp" }
    Deferred { name: "UserProfileView" }
    Deferred { name: "NickNameEditView" }
}
