#pragma once

#include "platform/ads.h"
#include "widgets/controller.h"

namespace velmora {

/// Holds at most one full-screen ad, for the end of a step or of the daily quiz, and keeps the music right around it.
class InterstitialControl : public Controller {
public:
    /// Loads an ad, unless the learner or the open stage is free of them.
    void RequestInterstitialAd();
    void TodayQuizRequestInterstitialAd() { LoadInterstitialAd(); }
    /// The next-step button: shows the ad if there is one, and leaves the step behind it.
    void StepIntermediateShow(Node& button);
    /// `pIsBGMStart` says whether the music plays again afterwards.
    void TodayQuizInterstitialAdShow(bool pIsBGMStart);

private:
    void onCreate() override { EXPOSE(StepIntermediateShow); }
    void onSceneUnloaded() override { DestroyAd(); }

    void LoadInterstitialAd();
    void DestroyAd() { interstitialAd.reset(); }
    /// Reports a step that its end completes. Once the server holds it, or the learner goes on without, the ad.
    void saveThenLeave();
    /// Shows the ad if there is one, closes the player and moves the cards on.
    void leave();
    /// Restarts the music and returns false when no ad is ready.
    bool show();
    void handle(const platform::AdEvent& event);
    /// Restarts the music, when `isBGMStart` asks for it.
    void BgMStart() const;

    std::unique_ptr<platform::FullScreenAd> interstitialAd;
    bool isBGMStart = true;
    bool m_saving = false;
};

} // namespace velmora
