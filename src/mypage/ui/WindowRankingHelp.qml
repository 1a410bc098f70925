import QtQuick
import Velmora

Popup {
    name: "WindowRankingHelp"
    picture: "medal-gold"

    PopupTitle { name: "Title" }
    RankingHelpEntry { icon: "flag"; titleId: "Ranking_Stages"; textId: "Ranking_StagesHelp" }
    RankingHelpEntry { icon: "local_fire_department"; titleId: "Ranking_Streak"; textId: "Ranking_StreakHelp" }
    RankingHelpEntry { icon: "diamond"; titleId: "Ranking_Vip"; textId: "Ranking_VipHelp" }
    RankingHelpEntry { icon: "mic"; titleId: "Ranking_Speak"; textId: "Ranking_SpeakHelp" }
    RankingHelpEntry { icon: "calendar_month"; titleId: "Ranking_Points"; textId: "Ranking_PointsHelp" }
    Button { name: "btnClose"; textId: "Common_OK"; release: "closePanel"; width: 784 }
}
