// Turning a node's anchor, pivot and position into the item's geometry and visibility.
#include "engine/node.h"

#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "engine/viewport.h"

#include <cmath>

namespace engine {
namespace {

/// Panels and pages are hidden by parking them far to the side. Treating them as invisible spares their layout,
/// their textures and their animations.
bool isParked(const Node& node, const QRectF& rect, qreal parentWidth)
{
    constexpr qreal nearestParking = 1500;
    // Tests the node's own offset from its anchor, so a node with a small `posX` does not count as
    // parked, wherever its parent lies.
    if (std::abs(node.posX()) < nearestParking)
        return false;
    const qreal reach = std::max(parentWidth, Engine::instance().viewport().width());
    // With a reach of 1000 and a node 200 wide, the centres must be more than (1000 + 200) / 2 +
    // 400 = 1000 apart. The inner max keeps a negative width from shrinking that distance.
    return std::abs(rect.center().x() - parentWidth / 2) > (reach + std::max(rect.width(), qreal(0))) / 2 + 400;
}

} // namespace

void Node::setPos(QPointF pos)
{
    if (std::exchange(m_pos, pos) == pos)
        return;
    place(true);
    emit moved();
}

void Node::setPin(Qt::Alignment pin)
{
    const auto fraction = [pin](Qt::AlignmentFlag low, Qt::AlignmentFlag high) {
        return pin & low ? 0.0 : pin & high ? 1.0 : 0.5;
    };
    m_pin = pin;
    // A direction that `pin` does not name gets 0.5: `Qt::AlignTop` alone gives (0.5, 1), the top
    // middle with y up.
    m_anchor = {fraction(Qt::AlignLeft, Qt::AlignRight), fraction(Qt::AlignBottom, Qt::AlignTop)};
    m_pivotX = m_anchor.x();
    m_pivotY = m_anchor.y();
    place();
}

void Node::place(bool isMove)
{
    const QQuickItem* parent = parentItem();
    // Too early to place; `componentComplete` and the parent change in `itemChange` call again.
    if (!isComponentComplete() || !parent)
        return;
    // A new size re-enters `place` through `geometryChange`; the nested call finds the size
    // already right.
    if (m_fill)
        setSize(parent->size());
    const QRectF frame = m_slot.value_or(QRectF({}, parent->size()));
    // Turns y up into Qt's y down. In a 400 by 300 parent, a centred 100 by 50 node at `pos` (10,
    // 20) lands at x = 200 + 10 - 50 = 160 and y = 300 - 150 - 20 - 25 = 105.
    const QPointF target(frame.left() + m_anchor.x() * frame.width() + m_pos.x() - m_pivotX * width(),
                         frame.bottom() - m_anchor.y() * frame.height() - m_pos.y() - (1 - m_pivotY) * height());
    if (!isMove || !isVisible() || !drawsAlikeAt(target))
        setPosition(target);
    else
        Engine::instance().noteUnseenMove();
    // Judged by `target`, because the item's own position may just have been left as it was.
    setVisible(isShown() && !isParked(*this, {target, size()}, parent->width()));
}

void Node::shownChanged()
{
    // Scale changes between nonzero values stop here; only crossing to or from shown goes on.
    if (std::exchange(m_wasShown, isShown()) == isShown())
        return;
    place();
    notifyParent();
}

void Node::notifyParent()
{
    // Floating and filling nodes do not affect the parent's arrangement.
    if (Node* parent = parentNode(); parent && !m_floating && !m_fill)
        parent->childLayoutChanged();
}

void Node::notifyDrawnScale()
{
    if (!isVisible())
        return;
    walk([](Node& node) {
        node.drawnScaleChanged();
        return true;
    });
}

void Node::requestArrange()
{
    m_needsArrange = true;
    if (isVisible())
        polish();
}

void Node::updatePolish()
{
    // Visibility is tested first, so that a hidden node keeps its request until `itemChange`
    // polishes it on showing.
    if (isVisible() && std::exchange(m_needsArrange, false))
        arrange();
}

void Node::layoutNow()
{
    // A node's new width can change its children's heights, and those its own height: go round until all is quiet.
    constexpr int maxRounds = 4;
    for (int round = 0; round < maxRounds; ++round) {
        for (Node* child : childNodes())
            child->layoutNow();
        // Cleared before `arrange`, so that a request made during it is seen below and starts
        // another round.
        if (!std::exchange(m_needsArrange, false))
            return;
        const qreal widthBefore = width();
        arrange();
        if (width() == widthBefore && !m_needsArrange)
            return;
    }
}

void Node::componentComplete()
{
    QQuickItem::componentComplete();
    place();
}

void Node::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // Children are placed relative to this item, so a pure move leaves them alone.
    if (now.size() == before.size()) {
        ScrollView::noteMove((now.topLeft() - before.topLeft()).manhattanLength());
        return;
    }
    ScrollView::noteLayoutChange();
    // The pivot's offset depends on this node's size, and the children's anchors and fill depend
    // on it too.
    place();
    for (Node* child : childNodes())
        child->place();
    notifyParent();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged || change == ItemChildAddedChange || change == ItemChildRemovedChange ||
        change == ItemVisibleHasChanged)
        ScrollView::noteLayoutChange();
    switch (change) {
    case ItemParentHasChanged:
        // The slot was given by the former parent's stack and means nothing under the new parent.
        m_slot.reset();
        place();
        break;
    case ItemChildAddedChange:
    case ItemChildRemovedChange:
        childLayoutChanged();
        break;
    case ItemVisibleHasChanged:
        if (data.boolValue && m_needsArrange)
            polish();
        if (flags() & ItemHasContents)
            update(); // hidden nodes keep nothing drawn
        break;
    default:
        break;
    }
}

} // namespace engine
