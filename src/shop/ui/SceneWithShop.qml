import QtQuick
import Velmora

// The root of a scene in which coins can be spent: it brings the shop and every pop-up that leads to it or from it.
// They have to be siblings of the scene's other panels, since a panel comes to the front only among its siblings.
// The shop itself comes with the scene, since it readies a video ad before it opens; the others when first needed.
SignedInScene {
    Deferred { name: "WindowCoinRemainErrorPopUp" }
    WindowCoinPopUp {}
    Deferred { name: "WindowBuyItemPopUp" }
    Deferred { name: "WindowSSOLoginPopUp" }
    Deferred { name: "WindowFreeCoinPopUp"; WindowConfirmPopUp { name: "WindowFreeCoinPopUp"; picture: "coin" } }
}
