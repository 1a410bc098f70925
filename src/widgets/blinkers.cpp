/*
 * Two timers that add up frame times and switch something when their period is exceeded; each
 * starts again from 0, so a long frame causes one switch and not several.
 */
#include "widgets/blinkers.h"

namespace velmora {

void BlinkEffect::onUpdate(double frameTime)
{
    constexpr double period = 0.5;
    // The time is added only while the flag is set, so a blink that was stopped resumes with the
    // time it had left.
    if (!isBlinkStart || (interval += frameTime) <= period)
        return;
    interval = 0;
    Node* image = node().find("BlinkImage");
    (image ? *image : node()).setShown(!isBlinkDirection);
    isBlinkDirection = !isBlinkDirection;
}

void text_blink_effect::DisplayStart()
{
    interval = 0;
    // Also resets the period to 0.3 seconds, so a different one must be set after this call.
    intervalOrigin = usualPeriod;
    node().get<Label>().setActive(true);
}

void text_blink_effect::onUpdate(double frameTime)
{
    if ((interval += frameTime) <= intervalOrigin)
        return;
    interval = 0;
    auto& text = node().get<Label>();
    text.setActive(!text.isActive());
}

} // namespace velmora
