import QtQuick
import Velmora

RankingRowCard {
    name: "RangkingDetail"

    Label {
        name: "rangking"
        pin: Qt.AlignLeft; posX: 12; width: 120; height: 80
        fontSize: Theme.heading; bold: true; wrap: false
    }
}
