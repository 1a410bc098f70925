/*
 * Loads a rewarded ad, shows it and reports the reward once the showing is over. The service
 * answers through callbacks: hold() takes the loaded ad, handle() follows its events, and the
 * callback given in show() notes the reward. These set two flags, which onUpdate joins. A finished
 * ad is dropped without loading the next, so show() returns false until RequestRewardBasedVideo()
 * has brought another.
 */
#include "shop/rewarded_video.h"

#include "core/edition.h"
#include "core/log.h"
#include "core/sound.h"
#include "platform/services.h"

namespace velmora {

void RewardedVideo::LoadRewardedAd()
{
    // The old ad goes first, so after a failed load none is held.
    DestroyAd();
    platform::services().ads->loadRewarded(AdmonIDControl::GetAdUnitIdRewardVideo(),
                                           guard(std::bind_front(&RewardedVideo::hold, this)));
}

void RewardedVideo::hold(std::unique_ptr<platform::FullScreenAd> ad, const QString& error)
{
    if (!error.isEmpty())
        return logError("Rewarded ad failed to load with error: " + error);
    if (!ad)
        return logError("Rewarded ad failed to load.");
    logDebug("Rewarded ad loaded.");
    m_ad = std::move(ad);
    m_ad->setListener(guard(std::bind_front(&RewardedVideo::handle, this)));
}

bool RewardedVideo::show()
{
    if (!m_ad || !m_ad->canShow())
        return false;
    MainSound::MainSound_Pause();
    m_ad->show(guard([this] { isReward = true; }));
    return true;
}

void RewardedVideo::onUpdate(double /*frameTime*/)
{
    if (!isReward || !isClose)
        return;
    // Both flags are cleared before the callback, so one reward is reported once.
    isReward = isClose = false;
    if (m_earned)
        m_earned();
}

void RewardedVideo::handle(const platform::AdEvent& event)
{
    using enum platform::AdEvent::Kind;
    switch (event.kind) {
    // The outcome of a load is dealt with in hold(). These two and Opened return, and so skip the
    // audio resume below.
    case Loaded:
    case LoadFailed:
        return;
    case Opened:
        return logDebug("Rewarded ad full screen content opened.");
    case Impression:
        logDebug("Rewarded ad recorded an impression.");
        break;
    case Paid:
        logDebug(QString("Rewarded ad paid %1 %2.").arg(event.value).arg(event.text));
        isClose = true;
        break;
    case Clicked:
        logDebug("Rewarded ad was clicked.");
        isClose = true;
        break;
    case Closed:
        logDebug("Rewarded ad full screen content closed.");
        isClose = true;
        leaveFullScreen();
        break;
    case OpenFailed:
        // The text is logged before leaveFullScreen() destroys the ad that sent the event.
        logError("Rewarded ad failed to open full screen content with error : " + event.text);
        leaveFullScreen();
        break;
    }
    start(ResumeAudioNextFrame());
}

void RewardedVideo::leaveFullScreen()
{
    after(0, MainSound::MainSound_Play);
    DestroyAd();
}

void RewardedVideo::DestroyAd()
{
    if (!m_ad)
        return;
    logDebug("Destroying rewarded ad.");
    m_ad.reset();
}

} // namespace velmora
