import QtQuick
import Velmora

CoinRow { name: "OwnedItemRow"; titleName: "item_name"; amountName: "coin_quantity" }
