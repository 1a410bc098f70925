import QtQuick
import Velmora

CoinRow { name: "CoinHistoryRow"; titleName: "remark"; amountName: "change_amount" }
