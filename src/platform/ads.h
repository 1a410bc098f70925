#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Opened, OpenFailed, Impression, Clicked, Paid, Closed };

    Kind kind;
    /// The response information for Loaded, the error for the two failures, the currency code for Paid.
    QString text{};
    /// The amount for Paid.
    long long value = 0;
};

/// Runs on the main thread, in a later frame than the call that caused the event.
using AdListener = std::function<void(const AdEvent&)>;

/// A full-width banner at the bottom of the screen. Destroying it removes it and ends its events.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    /// Once loaded the banner shows itself, unless it has been hidden.
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

/// A loaded full-screen or rewarded ad, good for one showing. Once shown it stays until the user closes it and keeps
/// reporting even when this handle is destroyed, so callbacks must check that their owner is still there.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual QString responseInfo() const = 0;
    virtual void setListener(AdListener listener) = 0;
    virtual bool canShow() const = 0;
    /// `rewarded` runs when a rewarded ad has been watched for long enough.
    virtual void show(std::function<void()> rewarded = {}) = 0;
};

class Ads {
public:
    /// Gets the ad, or null and the reason, in a later frame.
    using Loaded = std::function<void(std::unique_ptr<FullScreenAd> ad, const QString& error)>;

    virtual ~Ads() = default;

    virtual void initialize() = 0;
    [[nodiscard]] virtual std::unique_ptr<BannerAd> createBanner(const QString& unitId, AdListener listener) = 0;
    virtual void loadInterstitial(const QString& unitId, Loaded loaded) = 0;
    virtual void loadRewarded(const QString& unitId, Loaded loaded) = 0;
};

} // namespace platform
