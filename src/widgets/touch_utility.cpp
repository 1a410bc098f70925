/*
 * Translates the engine's touch into the app's own values and turns a whole touch into a swipe.
 * `SwipeReader` remembers where and in which gesture a touch began, and judges the distance only
 * when the same gesture ends. It sees just the frames in which it is polled, so one reader has to
 * be asked frame after frame.
 */
#include "widgets/touch_utility.h"

#include "engine/engine.h"
#include "engine/input.h"

#include <cmath>

namespace velmora {

TouchInfo TouchUtility::GetTouch()
{
    switch (engine::input().touch().phase) {
    case engine::TouchPhase::Began:
        return TouchInfo::Began;
    case engine::TouchPhase::Moved:
        return TouchInfo::Moved;
    case engine::TouchPhase::Stationary:
        return TouchInfo::Stationary;
    case engine::TouchPhase::Ended:
        return TouchInfo::Ended;
    case engine::TouchPhase::Canceled:
        return TouchInfo::Canceled;
    case engine::TouchPhase::None:
        break;
    }
    return TouchInfo::None;
}

QPointF TouchUtility::GetTouchPosition()
{
    return engine::input().touch().position;
}

QPointF TouchUtility::GetTouchWorldPosition()
{
    return engine::input().touch().canvasPosition;
}

Swipe SwipeReader::poll()
{
    const TouchInfo touch = TouchUtility::GetTouch();
    if (touch == TouchInfo::Began) {
        touchStartPos = TouchUtility::GetTouchPosition();
        m_gesture = engine::input().gesture();
    }
    if (touch != TouchInfo::Ended && touch != TouchInfo::Canceled)
        return Swipe::None;
    // The start may be left over from a touch whose end fell into frames in which nobody polled.
    const std::optional<QPointF> start = std::exchange(touchStartPos, std::nullopt);
    // A cancelled touch, or an end whose beginning was not polled, gives no swipe.
    const bool whole = start && touch == TouchInfo::Ended && m_gesture == engine::input().gesture();
    return whole ? classify(TouchUtility::GetTouchPosition() - *start) : Swipe::None;
}

Swipe SwipeReader::classify(QPointF travel)
{
    constexpr double minSwipeDistancePixels = 100;
    // A travel of (120, -50) is 130 long and mostly sideways, so it passes; exactly 100 does not.
    if (std::hypot(travel.x(), travel.y()) <= minSwipeDistancePixels || std::abs(travel.y()) > std::abs(travel.x()))
        return Swipe::None;
    return travel.x() > 0 ? Swipe::Previous : Swipe::Next;
}

} // namespace velmora
