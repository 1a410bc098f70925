#pragma once

#include "core/prelude.h"

namespace velmora {

/// How long the press effect lasts, and so how long a button waits before it acts.
inline constexpr double pressDelay = 0.2;

/// Plays the press effect, one button at a time. It sits on each scene's "LoadingView".
class Button_Effect : public Component {
public:
    /// The button swells, shrinks back and takes no taps meanwhile. Ignored for null and while an effect runs.
    void ButtonEffect_Start(Node* button);
    void ButtonMuteEffect_Start(Node* button) { ButtonEffect_Start(button); }
    /// A button is in its press effect, and so about to act.
    bool isPlaying() const { return bool(mButton); }

private:
    void onUpdate(double frameTime) override;

    NodeRef mButton;
    double fEffectDelay = 0;
    qreal originalSize = 1;
};

/// The press effect of the active scene.
void playPress(Node& button);
/// A tap is on its way: a button of the active scene plays its press effect, or a tap's action waits for the effect
/// to end. What the tap opens comes first; the daily quiz and the back key wait for it.
bool pressUnderWay();

/// Counts as a tap's action on its way from its making until `arrived`, or until it is destroyed with an action that
/// was dropped. `Controller::pressThen` holds one.
class TapOnItsWay {
public:
    TapOnItsWay();
    ~TapOnItsWay() { arrived(); }
    TapOnItsWay(const TapOnItsWay&) = delete;
    TapOnItsWay& operator=(const TapOnItsWay&) = delete;
    void arrived();

private:
    bool m_arrived = false;
};

} // namespace velmora
