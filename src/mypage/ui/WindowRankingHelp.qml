import QtQuick
import Velmora

Popup {
    name: "WindowRankingHelp"
    picture: "medal-gold"

    component Entry: HStack {
        property alias icon: icon.glyph
        property alias titleId: title.textId
        property alias textId: text.textId
        spacing: 28
        Box {
            width: 104; height: 104; radius: Theme.pictureRadius; color: Theme.ink
            Icon { id: icon; color: Theme.amber }
        }
        VStack {
            Label { id: title; width: 652; align: Qt.AlignLeft; bold: true; lineHeight: 1.25 }
            Label { id: text; width: 652; align: Qt.AlignLeft; fontSize: Theme.label; lineHeight: 1.25; color: Theme.softInk }
        }
    }

    PopupTitle { name: "Title" }
    Entry { icon: "flag"; titleId: "Ranking_Stages"; textId: "Ranking_StagesHelp" }
    Entry { icon: "local_fire_department"; titleId: "Ranking_Streak"; textId: "Ranking_StreakHelp" }
    Entry { icon: "diamond"; titleId: "Ranking_Vip"; textId: "Ranking_VipHelp" }
    Entry { icon: "mic"; titleId: "Ranking_Speak"; textId: "Ranking_SpeakHelp" }
    Entry { icon: "calendar_month"; titleId: "Ranking_Points"; textId: "Ranking_PointsHelp" }
    Button { name: "btnClose"; textId: "Common_OK"; release: "closePanel"; width: 784 }
}
