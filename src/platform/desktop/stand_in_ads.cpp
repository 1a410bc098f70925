/*
 * Puts cards on screen where advertisements would be and journals what becomes of them. A banner's
 * load() queues finishLoading(), and setWanted() then makes or removes its card to fit what was
 * last asked for. A full-screen load hands out a LoadedAd, a thin handle on a shared Showing that
 * opens once, times its reward and reports its events through answerLater().
 */
#include "platform/desktop/stand_in_ads.h"

#include "platform/desktop/card.h"
#include "platform/desktop/later.h"

#include <optional>

namespace platform {
namespace {

using Kind = AdEvent::Kind;

constexpr auto ResponseInfo = "stand-in";
constexpr auto NoUnitError = "The ad unit is empty.";

class Banner final : public BannerAd {
public:
    Banner(std::shared_ptr<Journal> journal, QString unitId, AdListener listener)
        : m_journal(std::move(journal)), m_unitId(std::move(unitId)), m_listener(std::move(listener))
    {
    }

    void load() override
    {
        // The banner may be destroyed before this callback runs, so `this` is used only while
        // m_alive still exists.
        engine::Engine::instance().later(0, [this, alive = std::weak_ptr(m_alive)] {
            if (!alive.expired())
                finishLoading();
        });
    }

    void show() override { setWanted(true); }
    void hide() override { setWanted(false); }

private:
    void finishLoading()
    {
        m_loaded = !m_unitId.isEmpty();
        // Applies the wish made before loading ended: m_wanted starts true, so a banner appears by
        // itself unless hide() came first.
        setWanted(m_wanted);
        if (const AdListener listener = m_listener)
            listener(m_loaded ? AdEvent{Kind::Loaded, ResponseInfo} : AdEvent{Kind::LoadFailed, NoUnitError});
    }

    void setWanted(bool wanted)
    {
        m_wanted = wanted;
        // The card exists exactly when the banner is both loaded and wanted. Calls that change
        // nothing stop here, so hide() before loading only clears m_wanted and journals nothing.
        if (m_card.has_value() == (m_loaded && m_wanted))
            return;
        if (m_card)
            m_card.reset();
        else
            m_card.emplace("AdBanner").node().toBack();
        m_journal->record("ad", m_card ? "banner shown" : "banner hidden");
    }

    std::shared_ptr<Journal> m_journal;
    QString m_unitId;
    AdListener m_listener;
    std::optional<Card> m_card;
    bool m_loaded = false;
    bool m_wanted = true;
    std::shared_ptr<void> m_alive = std::make_shared<char>();
};

struct Format {
    const char* name;
    const char* templateName;
    bool rewards;
};

constexpr Format Interstitial{"interstitial", "AdFullScreen", false};
constexpr Format Rewarded{"rewarded", "AdRewarded", true};

/// One showing of a full-screen card. The card's handlers own it, so it outlives the handle that it came from.
class Showing final : public std::enable_shared_from_this<Showing> {
public:
    Showing(std::shared_ptr<Journal> journal, Format format) : m_journal(std::move(journal)), m_format(format) {}

    void setListener(AdListener listener) { m_listener = std::move(listener); }
    bool isUsed() const { return m_used; }

    void open(std::function<void()> rewarded)
    {
        // Marked before anything else, so a second call reports OpenFailed and leaves the first
        // card and its reward callback as they were.
        if (std::exchange(m_used, true)) {
            report({Kind::OpenFailed, "The ad has already been shown."});
            return;
        }
        m_rewarded = std::move(rewarded);
        // The card holds a handler that owns this object, which in turn owns the card. That cycle
        // keeps the showing alive until close() resets the card.
        m_card.emplace(m_format.templateName).onDismiss("btnAdClose", [self = shared_from_this()] { self->close(); });
        note("shown");
        report({Kind::Opened});
        report({Kind::Impression});
        if (m_format.rewards)
            engine::Engine::instance().later(StandInAds::RewardSeconds,
                                             [self = shared_from_this()] { self->reward(); });
    }

private:
    void reward()
    {
        // Closing does not cancel the timer, so a card closed after 2 of the 3 seconds ends here
        // without a reward.
        if (!m_card)
            return;
        m_card->node().child("AdNote").setActive(false);
        m_card->node().child("AdEarned").setActive(true);
        note("earned");
        answerLater(m_rewarded);
    }

    void close()
    {
        m_card.reset();
        note("closed");
        report({Kind::Paid, "USD", 0});
        report({Kind::Closed});
    }

    void note(const char* what) const { m_journal->record("ad", QString(m_format.name) + ' ' + what); }
    void report(const AdEvent& event) const { answerLater(m_listener, event); }

    std::shared_ptr<Journal> m_journal;
    Format m_format;
    AdListener m_listener;
    std::function<void()> m_rewarded;
    std::optional<Card> m_card;
    bool m_used = false;
};

// The caller's handle. Destroying it leaves an open card up, and canShow() turns false at the
// first show(), not at closing.
class LoadedAd final : public FullScreenAd {
public:
    explicit LoadedAd(std::shared_ptr<Showing> showing) : m_showing(std::move(showing)) {}

    QString responseInfo() const override { return ResponseInfo; }
    void setListener(AdListener listener) override { m_showing->setListener(std::move(listener)); }
    bool canShow() const override { return !m_showing->isUsed(); }
    void show(std::function<void()> rewarded) override { m_showing->open(std::move(rewarded)); }

private:
    std::shared_ptr<Showing> m_showing;
};

// Answers from a queued callback even when the unit is empty, so success and failure reach the
// caller the same way. The captures are copies because the caller's arguments may be gone by then.
void loadLater(const std::shared_ptr<Journal>& journal, Format format, const QString& unitId, Ads::Loaded loaded)
{
    engine::Engine::instance().later(0, [journal, format, unitId, loaded = std::move(loaded)] {
        if (unitId.isEmpty())
            loaded(nullptr, NoUnitError);
        else
            loaded(std::make_unique<LoadedAd>(std::make_shared<Showing>(journal, format)), {});
    });
}

} // namespace

std::unique_ptr<BannerAd> StandInAds::createBanner(const QString& unitId, AdListener listener)
{
    return std::make_unique<Banner>(m_journal, unitId, std::move(listener));
}

void StandInAds::loadInterstitial(const QString& unitId, Loaded loaded)
{
    loadLater(m_journal, Interstitial, unitId, std::move(loaded));
}

void StandInAds::loadRewarded(const QString& unitId, Loaded loaded)
{
    loadLater(m_journal, Rewarded, unitId, std::move(loaded));
}

} // namespace platform
