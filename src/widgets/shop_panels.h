#pragma once

#include "widgets/panels.h"

namespace velmora {

/// The pop-ups of a scene in which coins can be spent: the two that every scene holds, the shop, and those that lead
/// to it or from it. A name that a scene lacks is passed over, so any scene may list them.
inline const QStringList& shopScenePopups()
{
    static const QStringList popups{"WindowConfirmPopUp",  "WindowFreeCoinPopUp", "WindowSSOLoginPopUp",
                                    "WindowOkCancelPopUp", "WindowBuyItemPopUp",  "WindowCoinRemainErrorPopUp",
                                    "WindowCoinPopUp"};
    return popups;
}

/// For the back key of a scene that can lead to the shop: while the shop or the coin-shortage notice is open, closes
/// the front-most of their pop-ups and returns true.
inline bool closeShopPanel()
{
    if (!isPanelOpen("WindowCoinPopUp") && !isPanelOpen("WindowCoinRemainErrorPopUp"))
        return false;
    return closeFrontPanel(shopScenePopups());
}

} // namespace velmora
