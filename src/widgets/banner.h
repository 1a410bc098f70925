#pragma once

#include "core/prelude.h"
#include "platform/ads.h"

namespace velmora {

/// The banner ad of one scene, on its node "AdMobControl". The main screen and learners without ads get none.
class BannerViewControl : public Component {
public:
    void AdMobBannerShow();
    void AdMobBannerHide();
    void AdMobBannerDestroy() { bannerView.reset(); }

private:
    void onStart() override;
    void onSceneUnloaded() override { AdMobBannerDestroy(); }
    void onDestroy() override { AdMobBannerDestroy(); }

    std::unique_ptr<platform::BannerAd> bannerView;
};

/// For the active scene's banner, if it has one.
void showBanner();
void hideBanner();

/// The learner has the right to see no ads.
bool adsHidden();
/// Runs `action` once: now if the learner has that right, else when it is bought during the life of `owner`.
void whenAdsAreHidden(Component& owner, std::function<void()> action);
/// From then on, the scroll view `list` is taller by the `room` that the banner took.
void takeBannerRoom(Component& owner, Node& list, qreal room);

} // namespace velmora
