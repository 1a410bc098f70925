/*
 * Moves things a little each frame: nodes that ease to a target, decorations that drift to and
 * fro, and scroll views that settle on a page. Easing covers a share of the distance left, so its
 * steps shrink and it needs a cut-off to come to rest.
 */
#include "widgets/movers.h"

#include <cmath>

namespace velmora {
namespace {

QPointF eased(QPointF from, QPointF to, double share)
{
    // The clamp prevents overshooting: at speed 10 a frame of 0.2 s gives a share of 2, which is
    // cut to 1 and lands on the target.
    return from + (to - from) * std::clamp(share, 0.0, 1.0);
}

} // namespace

void EasingMover::moveTo(QPointF target)
{
    targetPosition = target;
    movestart = true;
}

void EasingMover::onUpdate(double frameTime)
{
    constexpr qreal closeEnough = 5;
    if (!movestart)
        return;
    node().setPos(eased(node().pos(), targetPosition, m_speed * frameTime));
    const QPointF left = targetPosition - node().pos();
    // Both coordinates are eased, but only the distance along the mover's axis decides when it
    // stops.
    movestart = std::abs(m_axis == Qt::Horizontal ? left.x() : left.y()) >= closeEnough;
}

void FishMoveEffect::onStart()
{
    constexpr int numberStart = 10;
    IsDirectionX = node().name().mid(numberStart).toInt() % 2 == 0;
}

void FishMoveEffect::onUpdate(double frameTime)
{
    constexpr qreal speed = 20, turningPoint = 500;
    node().moveBy((IsDirectionX ? speed : -speed) * frameTime, 0);
    // Set from the side rather than flipped, so that a node still past the limit in the next frame
    // keeps heading back.
    if (std::abs(node().posX()) >= turningPoint)
        IsDirectionX = node().posX() < 0;
}

double ScrollRectSnap::snap(double position, int pages)
{
    // With 4 pages, 0.4 gives floor(0.4 * 3 + 0.5) = 1 and so 1/3. A single page would divide by
    // zero.
    return pages < 2 ? 0 : std::clamp(std::floor(position * (pages - 1) + 0.5) / (pages - 1), 0.0, 1.0);
}

void ScrollRectSnap::aim()
{
    const auto& view = node().get<ScrollView>();
    const QPointF now = view.normalizedPosition();
    targetPosition = {view.scrollsHorizontally() ? snap(now.x(), horizontalPages) : now.x(),
                      view.scrollsVertically() ? snap(now.y(), verticalPages) : now.y()};
}

void ScrollRectSnap::onUpdate(double frameTime)
{
    constexpr double smooth = 10, closeEnough = 0.00001;
    auto& view = node().get<ScrollView>();
    // True only in the frame in which a drag ends: the old state was dragging and the new one is
    // not.
    if (std::exchange(isDrag, view.isDragging()) && !isDrag)
        aim();
    if (!isDrag && (targetPosition - view.normalizedPosition()).manhattanLength() > closeEnough)
        view.setNormalizedPosition(eased(view.normalizedPosition(), targetPosition, smooth * frameTime));
}

} // namespace velmora
