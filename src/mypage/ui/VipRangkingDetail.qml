import QtQuick
import Velmora

RankingRowCard {
    name: "VipRangkingDetail"

    Picture { source: "Character/crown"; pin: Qt.AlignLeft; posX: 30; width: 84; height: 84 }
}
