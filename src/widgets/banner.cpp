/*
 * Creates and loads a scene's banner at its start, and hides it once the learner no longer gets
 * ads. Scene code reaches it through showBanner and hideBanner, which do nothing where no holder
 * node exists. The waiting for the right to see no ads is a general helper that other widgets use
 * as well, for example to give a list the banner's room.
 */
#include "widgets/banner.h"

#include "core/edition.h"
#include "core/log.h"
#include "core/stored_values.h"
#include "core/user_change.h"
#include "platform/services.h"

namespace velmora {
namespace {

void logBannerEvent(const platform::AdEvent& event)
{
    using enum platform::AdEvent::Kind;
    switch (event.kind) {
    case Loaded:
        return logDebug("Banner view loaded an ad with response : " + event.text);
    // Both failures share one entry in the error log; the event's text tells them apart.
    case LoadFailed:
    case OpenFailed:
        return logError("Banner view failed to load an ad with error : " + event.text);
    case Paid:
        return logDebug(QString("Banner view paid %1 %2.").arg(event.value).arg(event.text));
    case Impression:
        return logDebug("Banner view recorded an impression.");
    case Clicked:
        return logDebug("Banner view was clicked.");
    case Opened:
        return logDebug("Banner view full screen content opened.");
    case Closed:
        return logDebug("Banner view full screen content closed.");
    }
}

} // namespace

void BannerViewControl::onStart()
{
    // Leaves bannerView null, which is why showing and hiding check it first.
    if (adsHidden() || isScene("5_main"))
        return;
    logDebug("Creating banner view.");
    bannerView = platform::services().ads->createBanner(AdmonIDControl::GetAdUnitIdBanner(), logBannerEvent);
    logDebug("Banner view created.");
    logDebug("Loading banner ad.");
    bannerView->load();
    whenAdsAreHidden(*this, [this] { AdMobBannerHide(); });
}

void BannerViewControl::AdMobBannerShow()
{
    // The right is asked for again, because it may have been bought after onStart created the
    // banner.
    if (bannerView && !adsHidden())
        bannerView->show();
}

void BannerViewControl::AdMobBannerHide()
{
    if (bannerView)
        bannerView->hide();
}

void showBanner()
{
    if (Node* holder = findSceneNode("AdMobControl"))
        holder->get<BannerViewControl>().AdMobBannerShow();
}

void hideBanner()
{
    if (Node* holder = findSceneNode("AdMobControl"))
        holder->get<BannerViewControl>().AdMobBannerHide();
}

bool adsHidden()
{
    return CommonUtility::GetAdmobHidden() == "Y";
}

void whenAdsAreHidden(Component& owner, std::function<void()> action)
{
    if (adsHidden())
        return action();
    // User changes can come many times, so a shared flag, false at first, lets the action through
    // once. While ads are still shown the left side is false and the flag stays untouched; the
    // first change with ads hidden sets it and runs the action, and later ones find it true.
    onUserChange(owner, [action = std::move(action), done = std::make_shared<bool>()] {
        if (adsHidden() && !std::exchange(*done, true))
            action();
    });
}

void takeBannerRoom(Component& owner, Node& list, qreal room)
{
    // The height is read when the action runs, not now, so a list resized in between grows from
    // its current height. The list is held by reference and must live as long as the owner.
    whenAdsAreHidden(owner, [&list, room] { list.setHeight(list.height() + room); });
}

} // namespace velmora
