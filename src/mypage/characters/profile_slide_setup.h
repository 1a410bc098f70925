#pragma once

#include "core/server.h"
#include "widgets/controller.h"
#include "widgets/purchase.h"

namespace velmora {

class profile_slide_effect;

/// The character panel "ProfileSetupView": which of the eight the learner owns, buying one and choosing one.
class profile_slide_setup : public Controller, public ClosesItself {
public:
    /// Readies the panel as it opens: the first character in the centre, and each with its price or its choose button.
    void SetProfileImageList();
    /// Stops the paging too, and leaves the banner as it is.
    void closeItself() override;

private:
    void onCreate() override;
    profile_slide_effect& paging() const;

    void GetProfileUserItem();
    void GetDataServer();
    void GetDataServerCallBack(const Answer& answer);
    void GetDataRetreive();
    static void SetBuyedProfile(Node& view, const QString& name);
    void SetNotBuyedProfile(Node& view, const ShopItem& offer);

    void onClick_btnBuy_GameItem(const ShopItem& offer) { offerPurchase(*this, offer); }
    void onClick_Register(const QString& character, Node& button);
    void ProfileSave_Act(const QString& character);
    void OnClick_Back();
};

} // namespace velmora
