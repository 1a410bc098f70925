#pragma once

#include "core/prelude.h"

namespace velmora {

/// While `isBlinkStart` is set, hides and shows the node "BlinkImage" below this one, or else this node itself,
/// every half second. Clearing the flag leaves it as it is.
class BlinkEffect : public Component {
public:
    bool isBlinkStart = false;

private:
    void onUpdate(double frameTime) override;

    double interval = 0;
    bool isBlinkDirection = true;
};

/// Switches the first text at or below its node off and on, for as long as it exists.
class text_blink_effect : public Component {
public:
    /// Begins a new period with the text on.
    void DisplayStart();

    /// Seconds between two switches.
    double intervalOrigin = usualPeriod;

private:
    static constexpr double usualPeriod = 0.3;

    void onUpdate(double frameTime) override;

    double interval = 0;
};

} // namespace velmora
