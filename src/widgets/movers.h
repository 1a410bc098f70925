#pragma once

#include "core/prelude.h"

namespace velmora {

/// Eases its node towards `targetPosition` while `movestart` is set, and stops a few units short of it.
class EasingMover : public Component {
public:
    bool movestart = false;
    QPointF targetPosition;

    void moveTo(QPointF target);

protected:
    EasingMover(Qt::Orientation axis, double speed) : m_axis(axis), m_speed(speed) {}

private:
    void onUpdate(double frameTime) override;

    Qt::Orientation m_axis;
    double m_speed;
};

class swipe_move_horizontal : public EasingMover {
public:
    swipe_move_horizontal() : EasingMover(Qt::Horizontal, 5) {}
};

class swipe_move_vertical : public EasingMover {
public:
    swipe_move_vertical() : EasingMover(Qt::Vertical, 10) {}
};

/// A decoration that drifts from side to side. An even number after the tenth character of its name sends it right
/// first, an odd one left.
class FishMoveEffect : public Component {
    void onStart() override;
    void onUpdate(double frameTime) override;

    bool IsDirectionX = true;
};

/// On a scroll view: eases to the nearest of its evenly spaced pages whenever no finger drags it.
class ScrollRectSnap : public Component {
public:
    int horizontalPages = 4;
    int verticalPages = 4;

    /// The page nearest to a normalised position, as a normalised position.
    static double snap(double position, int pages);

private:
    void onStart() override { aim(); }
    void onUpdate(double frameTime) override;
    void aim();

    QPointF targetPosition;
    bool isDrag = false;
};

} // namespace velmora
