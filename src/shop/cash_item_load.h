#pragma once

#include "core/server.h"
#include "shop/shop_rows.h"
#include "widgets/controller.h"

namespace velmora {

/// The coin shop "WindowCoinPopUp": items for coins, and coins for watching a video. Showing the panel is all it
/// takes to open it. A scene gets it, with the pop-ups it needs, by being a `SceneWithShop`.
class cash_item_load : public Controller {
    void onCreate() override;
    void onStart() override;
    void onUpdate(double frameTime) override;
    void OnClick_Close() { hidePanel(node()); }

    // The list
    void GetGameItemData_load(Node& tab);
    void loadItems();
    void GetGameItemDataServer();
    void GetGameItemDataServerCallBack(const Answer& answer);
    void GetGameItemDataRetreive();

    // Buying
    void onClick_NoAds(Node& button);
    void offer(const ShopItem& item);
    void AlertFirebaseAuth(const ShopItem& item);
    void onClick_btnBuy_GameItem(const ShopItem& item);

    // Rewarded coins
    void OnClick_btnFreeCoin(Node& button);
    void onClick_RewardMovie_Start();
    void onClick_RewardMovie();
    void OpenRewardItemCallBack(const Answer& answer);
    void UserSenddReward();
    void RecieveRewardItemCallBack(const Answer& answer);

    /// Shows the coins as they are now, here and in the main screen's header.
    void SetHeadeYopjonUpdate();
    void showBalance();

    bool m_wasOpen = false;
};

} // namespace velmora
