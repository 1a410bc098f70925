#pragma once

#include "engine/node.h"

#include <deque>

class QQuickWindow;

namespace engine {

class Viewport;

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

/// The first finger (or the left mouse button) during one frame.
struct Touch {
    TouchPhase phase = TouchPhase::None;
    /// Screen pixels, origin at the lower left.
    QPointF position;
    /// Canvas units, origin at the centre.
    QPointF canvasPosition;
};

/// Turns the window's events into taps and drags on nodes, and into a touch state that can be polled each frame.
/// Only touches that land in a scroll view or an input field go on to Qt Quick's own delivery.
class Input : public QObject {
public:
    Input(QQuickWindow& window, Viewport& viewport);

    const Touch& touch() const { return m_touch; }
    /// Counts the touches, so that two readers of one gesture can tell that it is the same.
    int gesture() const { return m_gesture; }
    /// The node that the latest touch began on, if any.
    Node* pressedNode() const { return m_target.get(); }
    /// The node that would take a touch at this point of the window.
    Node* nodeAt(QPointF windowPoint) const;

    /// How far a finger may travel, in screen pixels, before a tap becomes a drag.
    void setDragThreshold(int pixels);
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setHasBackKey(bool has) { m_hasBackKey = has; }

    /// Moves on to the next frame's touch state. True when the back key went down since the last frame.
    bool beginFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Node* hitTest(QQuickItem& item, QPointF windowPoint, qreal minimumSide) const;
    void press(QPointF windowPoint);
    void move(QPointF windowPoint);
    void release(QPointF windowPoint, bool canceled);
    Touch touchAt(TouchPhase phase, QPointF canvasPoint) const;

    QQuickWindow& m_window;
    Viewport& m_viewport;
    Touch m_touch;
    std::deque<Touch> m_pending; // a quick tap begins and ends within one frame, yet both must be seen
    NodeRef m_target;
    Drag m_drag;
    qreal m_dragThreshold = 0;
    int m_gesture = 0;
    bool m_enabled = true, m_hasBackKey = true, m_backPressed = false;
    bool m_down = false, m_dragging = false, m_mayTap = false, m_forwarded = false;
};

} // namespace engine
