#pragma once

#include "platform/ads.h"
#include "platform/journal.h"

#include <memory>

namespace platform {

/// Labelled cards in place of advertisements. Every unit but the empty one loads in the next frame.
/// A full-screen card reports Opened and Impression when it appears, and Paid and Closed when it is closed.
class StandInAds final : public Ads {
public:
    /// How long a rewarded card must stay open to earn its reward.
    static constexpr double RewardSeconds = 3;

    explicit StandInAds(std::shared_ptr<Journal> journal) : m_journal(std::move(journal)) {}

    void initialize() override {}
    std::unique_ptr<BannerAd> createBanner(const QString& unitId, AdListener listener) override;
    void loadInterstitial(const QString& unitId, Loaded loaded) override;
    void loadRewarded(const QString& unitId, Loaded loaded) override;

private:
    std::shared_ptr<Journal> m_journal;
};

} // namespace platform
