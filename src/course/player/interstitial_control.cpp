/*
 * Keeps one full-screen ad loaded ahead of time and plays it between the end of a step or daily
 * quiz and what follows. On the step path a tap first saves a step that its end completes, then
 * shows the ad or restarts the music, then moves the cards on. The ad's events come back through
 * handle, which brings the sound back and drops the used ad, so another showing needs another
 * load.
 */
#include "course/player/interstitial_control.h"

#include "core/edition.h"
#include "core/log.h"
#include "core/sound.h"
#include "course/player/slide_load_control.h"
#include "course/stages/stage_detail_view.h"
#include "platform/services.h"
#include "widgets/banner.h"

namespace velmora {
namespace {

bool isFreeOfAds()
{
    if (adsHidden())
        return true;
    // The node test comes first, so stepCards() is asked about the stage only while the stage view
    // is in the scene.
    return findSceneNode("StageDetailView") &&
           (isSpecialStage(stepCards().RequestStageSeq) || stepCards().StageJson.flag("IsBuyStageItem"));
}

} // namespace

void InterstitialControl::RequestInterstitialAd()
{
    if (!isFreeOfAds())
        LoadInterstitialAd();
}

void InterstitialControl::LoadInterstitialAd()
{
    // The old ad goes before the request, so a failed load leaves none to show.
    DestroyAd();
    const auto keep = [this](std::unique_ptr<platform::FullScreenAd> ad, const QString& error) {
        if (!ad) {
            logError("interstitial ad failed to load an ad with error : " + error);
            return;
        }
        logDebug("Interstitial ad loaded with response : " + ad->responseInfo());
        interstitialAd = std::move(ad);
        interstitialAd->setListener(guard([this](const platform::AdEvent& event) { handle(event); }));
    };
    platform::services().ads->loadInterstitial(AdmonIDControl::GetAdUnitIdInterstitial(), guard(keep));
}

void InterstitialControl::StepIntermediateShow(Node& button)
{
    pressThen(button, [this] {
        if (!stepPlayer()->IsSlideActiveMode || m_saving) // a second tap, which must not skip a card
            return;
        if (stepPlayer()->IsAutoClearStep)
            saveThenLeave();
        else
            leave();
    });
}

void InterstitialControl::saveThenLeave()
{
    m_saving = true;
    showLoading();
    stepPlayer()->Step_Auto_Compalete_Call(guard([this](bool saved) {
        m_saving = false;
        hideLoading();
        if (saved)
            return leave();
        // Yes sends the report again, as often as it takes; no leaves with the step unreported.
        askYesOrNo(
            *this, {tr("Course_NotSaved"), tr("Course_StepNotSaved")}, [this] { saveThenLeave(); },
            [this] { leave(); });
    }));
}

void InterstitialControl::leave()
{
    if (isFreeOfAds())
        BgMStart();
    else
        show();
    // This runs right after the ad was told to show, without waiting for its end. The music is
    // left to BgMStart here, which is why OnClick_NextStep closes the player without starting it.
    stepPlayer()->OnClick_NextStep();
}

void InterstitialControl::TodayQuizInterstitialAdShow(bool pIsBGMStart)
{
    // Set before show, which already reads it through BgMStart when no ad is ready.
    isBGMStart = pIsBGMStart;
    // Without an ad the music has been restarted by now, and the load only prepares a later
    // showing.
    if (!show())
        RequestInterstitialAd();
}

bool InterstitialControl::show()
{
    if (!interstitialAd || !interstitialAd->canShow()) {
        logError("Interstitial ad is not ready yet.");
        BgMStart();
        return false;
    }
    logDebug("Showing interstitial ad.");
    interstitialAd->show();
    return true;
}

void InterstitialControl::handle(const platform::AdEvent& event)
{
    using Kind = platform::AdEvent::Kind;
    switch (event.kind) {
    case Kind::Loaded:
    case Kind::LoadFailed:
        return;
    case Kind::Opened:
        logDebug("Interstitial ad full screen content opened.");
        return;
    case Kind::Impression:
        logDebug("Interstitial ad recorded an impression.");
        break;
    case Kind::Clicked:
        logDebug("Interstitial ad was clicked.");
        break;
    case Kind::Paid:
        logDebug(QString("Interstitial ad paid %1 %2.").arg(event.value).arg(event.text));
        break;
    case Kind::Closed:
        logDebug("Interstitial ad full screen content closed.");
        break;
    case Kind::OpenFailed:
        logError("Interstitial ad failed to open full screen content with error : " + event.text);
        break;
    }
    // Loaded, LoadFailed and Opened have returned above, so audio is not resumed as the ad opens.
    start(ResumeAudioNextFrame());
    const bool over = event.kind == Kind::Closed || event.kind == Kind::OpenFailed;
    if (over)
        after(0, [this] { BgMStart(); });
    if (over || event.kind == Kind::Paid)
        DestroyAd();
}

void InterstitialControl::BgMStart() const
{
    if (isBGMStart)
        MainSound::MainSound_Play();
}

} // namespace velmora
