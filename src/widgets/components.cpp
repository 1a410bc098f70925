/*
 * Enters the widgets' components in the engine's registry, each under its class name, and sets
 * what is done with a failed answer. Both happen in one call, which takes the registry from its
 * caller.
 */
#include "widgets/components.h"

#include "widgets/back_key.h"
#include "widgets/banner.h"
#include "widgets/blinkers.h"
#include "widgets/bottom_menu.h"
#include "widgets/movers.h"
#include "widgets/page_dots.h"
#include "widgets/popups.h"

namespace velmora {

void registerWidgetsComponents(engine::ComponentRegistry& registry)
{
    registry.add<BackKey>("BackKey");
    registry.add<BannerViewControl>("BannerViewControl");
    registry.add<BlinkEffect>("BlinkEffect");
    registry.add<Button_Effect>("Button_Effect");
    registry.add<FishMoveEffect>("FishMoveEffect");
    registry.add<ScrollRectSnap>("ScrollRectSnap");
    registry.add<StoreTroubleNotice>("StoreTroubleNotice");
    registry.add<WindowBuyitemPopup>("WindowBuyitemPopup");
    registry.add<bottom_menu_control>("bottom_menu_control");
    registry.add<confirm_window_popup_control>("confirm_window_popup_control");
    registry.add<maintenannce_window_control>("maintenannce_window_control");
    registry.add<ClosablePanel>("ClosablePanel");
    registry.add<slide_page_control>("slide_page_control");
    registry.add<swipe_move_horizontal>("swipe_move_horizontal");
    registry.add<swipe_move_vertical>("swipe_move_vertical");
    registry.add<text_blink_effect>("text_blink_effect");
    registry.add<touch_block_window_control>("touch_block_window_control");
    registry.add<window_popup_control>("window_popup_control");
    // The returned bool is dropped, since the call is made for its side effect: a failed answer
    // hides the loading view and opens a notice, while a successful one does nothing. No
    // `FailureNotice` is passed, so the titles and messages are the default ones.
    setFailureTeller([](const Answer& answer) { succeededOrTold(answer); });
}

} // namespace velmora
