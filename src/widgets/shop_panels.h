#pragma once

#include "widgets/panels.h"

namespace velmora {

/// For the back key of a scene that can lead to the shop: while the shop or the coin-shortage notice is open, closes
/// the front-most of their pop-ups and returns true.
inline bool closeShopPanel()
{
    if (!isPanelOpen("WindowCoinPopUp") && !isPanelOpen("WindowCoinRemainErrorPopUp"))
        return false;
    return closeFrontPanel({"WindowConfirmPopUp", "WindowFreeCoinPopUp", "WindowSSOLoginPopUp", "WindowOkCancelPopUp",
                            "WindowBuyItemPopUp", "WindowCoinRemainErrorPopUp", "WindowCoinPopUp"});
}

} // namespace velmora
