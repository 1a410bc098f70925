/*
 * Swells a pressed button and lets it shrink back frame by frame, and answers whether a tap is
 * still pending. The component holds one button from the start until the effect is over, and a
 * count shared by the whole file covers the taps whose actions have yet to run.
 */
#include "widgets/button_effect.h"

namespace velmora {
namespace {

int tapsOnTheirWay = 0;

} // namespace

void Button_Effect::ButtonEffect_Start(Node* button)
{
    if (mButton || !button)
        return;
    mButton = button;
    originalSize = button->scale();
    fEffectDelay = 0;
    button->setLatched(true);
}

void Button_Effect::onUpdate(double frameTime)
{
    constexpr double growthPerSecond = 3;
    if (!mButton)
        return;
    // Grows for the first half and shrinks for the second: with 0.2 s in all, the peak is 1 + 3 *
    // 0.1 = 1.3.
    const double factor = 1 + growthPerSecond * std::min(fEffectDelay, pressDelay - fEffectDelay);
    fEffectDelay += frameTime;
    const bool hidden = mButton->scale() == 0; // by its own action, which must not be undone
    const bool over = hidden || fEffectDelay > pressDelay - 1e-6;
    if (!hidden)
        mButton->setScale(over ? originalSize : originalSize * factor);
    if (over)
        std::exchange(mButton, {})->setLatched(false);
}

void playPress(Node& button)
{
    sceneNode("LoadingView").get<Button_Effect>().ButtonEffect_Start(&button);
}

bool pressUnderWay()
{
    Node* loading = findCreatedSceneNode("LoadingView");
    return tapsOnTheirWay > 0 || (loading && loading->get<Button_Effect>().isPlaying());
}

TapOnItsWay::TapOnItsWay()
{
    ++tapsOnTheirWay;
}

void TapOnItsWay::arrived()
{
    // The exchange lets the destructor call this again after the action has run, without counting
    // the tap down twice.
    if (!std::exchange(m_arrived, true))
        --tapsOnTheirWay;
}

} // namespace velmora
