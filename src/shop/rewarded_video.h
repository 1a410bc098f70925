#pragma once

#include "core/prelude.h"
#include "platform/ads.h"

namespace velmora {

/// Holds one rewarded video at a time, and keeps the music out of its way.
class RewardedVideo : public Component {
public:
    /// `earned` runs once for each reward, when its video has finished too.
    void onEarned(std::function<void()> earned) { m_earned = std::move(earned); }

    /// Drops the video that is held and asks for another.
    void RequestRewardBasedVideo() { LoadRewardedAd(); }
    /// False when no video is ready. Each is good for one showing.
    [[nodiscard]] bool show();

private:
    void onStart() override { LoadRewardedAd(); }
    void onUpdate(double frameTime) override;

    void LoadRewardedAd();
    void hold(std::unique_ptr<platform::FullScreenAd> ad, const QString& error);
    void handle(const platform::AdEvent& event);
    void leaveFullScreen();
    void DestroyAd();

    std::unique_ptr<platform::FullScreenAd> m_ad;
    std::function<void()> m_earned;
    // The service reports the reward and the end in either order.
    bool isReward = false, isClose = false;
};

} // namespace velmora
