#pragma once

#include <QPointF>

#include <optional>

namespace velmora {

enum class TouchInfo { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, None = 99 };

/// The first finger, or the mouse, during this frame.
namespace TouchUtility {

TouchInfo GetTouch();
/// In screen pixels; (0, 0) without a touch.
QPointF GetTouchPosition();
/// In canvas units.
QPointF GetTouchWorldPosition();

} // namespace TouchUtility

enum class Swipe { None, Previous, Next };

/// Recognises sideways swipes anywhere on the screen: more than 100 pixels, within 45 degrees of the horizontal.
class SwipeReader {
public:
    /// Call it in every frame in which swipes count. Rightward is `Previous`, leftward `Next`.
    Swipe poll();

    static Swipe classify(QPointF travel);

private:
    std::optional<QPointF> touchStartPos;
    int m_gesture = 0;
};

} // namespace velmora
