/*
 * Turns taps into delayed actions and passes links, analytics events and the touch switch on to
 * the platform or the engine. A tap starts the press effect at once and its action follows one
 * press delay later.
 */
#include "widgets/controller.h"

#include "engine/input.h"
#include "engine/viewport.h"
#include "platform/services.h"

namespace velmora {

void Controller::pressThen(Node& button, std::function<void()> action)
{
    playPress(button);
    auto onItsWay = std::make_shared<TapOnItsWay>();
    // The token is shared because a `std::function` must be copyable and the token is not. If the
    // callback is dropped unrun, the token's destructor still ends the count.
    after(pressDelay, [pressed = NodeRef(button), action = std::move(action), onItsWay] {
        onItsWay->arrived();
        if (pressed)
            action();
    });
}

void Controller::onTap(Node& button, std::function<void()> action)
{
    button.onRelease(guard([this, action = std::move(action)](Node& tapped) { pressThen(tapped, action); }));
}

void Controller::Lock()
{
    engine::input().setEnabled(false);
}

void Controller::Unlock()
{
    engine::input().setEnabled(true);
}

void openUrl(const QString& url)
{
    platform::services().urls->open(url);
}

void logEvent(const QString& analyticsEvent)
{
    platform::services().analytics->logEvent(analyticsEvent);
}

void SetDragThreshold()
{
    constexpr double dragThresholdCM = 0.5, centimetresPerInch = 2.54;
    // At 254 dpi this gives 0.5 * 254 / 2.54 = 50 pixels; fractions are cut off.
    engine::input().setDragThreshold(int(dragThresholdCM * engine::screen().dpi / centimetresPerInch));
}

} // namespace velmora
