import QtQuick
import Velmora

HStack {
    name: "CoinBalanceRow"
    width: 888; height: 136; radius: Theme.cardRadius; color: Theme.amberTint
    spacing: 20; justify: 0.5

    Picture { source: "coin"; width: 80; height: 80 }
    Label { name: "cash_item_name"; maxWidth: 720; fontSize: Theme.button; bold: true; wrap: false }
}
