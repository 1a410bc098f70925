import QtQuick
import Velmora

// A scene that holds this also holds the shop, "WindowCoinPopUp".
WindowOkCancelPopUp {
    name: "WindowCoinRemainErrorPopUp"
    picture: "coin"
    buttons { noTextId: "Common_Close"; yesTextId: "Common_Shop"; yesHandler: "openShop"; yesColor: Theme.amber }
}
