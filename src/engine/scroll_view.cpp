/*
 * Scrolls one child by moving it inside a QQuickFlickable, and spares the nodes that scrolling has
 * taken out of sight. Changes of size lead to `fitContent`, which sizes the flickable, brings the
 * offset back into range and emits `scrolled`. Programmed scrolling goes through `scrollTo`, which
 * clamps to `range`. Once a frame, after the animations, the tree below the content is walked
 * again if enough has moved, and each node's `m_outOfView` is set for that frame's drawing.
 */
#include "engine/scroll_view.h"

#include "engine/engine.h"
#include "engine/stack.h"

#include <QQuickWindow>
#include <private/qquickflickable_p.h>

namespace engine {

ScrollView::ScrollView(QQuickItem* parent) : Node(parent), m_flickable(new QQuickFlickable)
{
    // Qt's defaults are meant for pixels; canvas units are about a third the size.
    constexpr qreal maximumSpeed = 9000, deceleration = 5000;
    m_blocksTouch = true;
    m_flickable->setParent(this);
    m_flickable->setParentItem(this);
    m_flickable->setClip(true);
    m_flickable->setMaximumFlickVelocity(maximumSpeed);
    m_flickable->setFlickDeceleration(deceleration);
    m_flickable->setBoundsBehavior(QQuickFlickable::StopAtBounds);
    connect(m_flickable, &QQuickFlickable::contentYChanged, this, &ScrollView::scrolled);
    connect(&Engine::instance().window(), &QQuickWindow::afterAnimating, this, &ScrollView::markOutOfViewIfMoved);
}

void ScrollView::componentComplete()
{
    Node::componentComplete();
    if (const std::vector<Node*> children = childNodes(); !children.empty()) {
        // The first child alone scrolls; further ones stay children of the view itself.
        m_content = children.front();
        m_content->setParentItem(m_flickable->contentItem());
        m_content->setPin(m_vertical ? Qt::AlignTop : Qt::AlignLeft);
    }
    m_flickable->setFlickableDirection(!m_vertical    ? QQuickFlickable::HorizontalFlick
                                       : m_horizontal ? QQuickFlickable::HorizontalAndVerticalFlick
                                                      : QQuickFlickable::VerticalFlick);
    fitContent();
}

void ScrollView::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        fitContent();
}

void ScrollView::fitContent()
{
    if (!m_content)
        return;
    m_flickable->setSize(size());
    // Content smaller than the view is widened to it, so the range is 0 and not negative: 500
    // units of rows in a view of 800 give a content height of 800.
    m_flickable->setContentWidth(m_horizontal ? std::max(width(), m_content->width()) : width());
    m_flickable->setContentHeight(m_vertical ? std::max(height(), m_content->height()) : height());
    m_content->place();
    // A scrollbar that resizes itself in answer to `scrolled` comes back here.
    if (std::exchange(m_fitted, {size(), range()}) == std::pair(size(), range()))
        return;
    // Content that shrank may leave the offset past its end: at 900 with a new range of 600, this
    // goes back to 600. A flickable in motion keeps its own offset.
    if (!m_flickable->isMoving())
        scrollTo({m_flickable->contentX(), m_flickable->contentY()});
    emit scrolled();
}

// A node that is marked out of view lies further from it than it may draw beyond its own rectangle, so moves that
// add up to much less than that leave the marks true. Walking every node for every frame would not be free.
void ScrollView::markOutOfViewIfMoved()
{
    constexpr qreal slack = 10;
    if (!m_content || !isVisible())
        return;
    const Marked now{s_moved, s_layoutChanges, m_content->y() - m_flickable->contentY(), height()};
    // `m_marked` stays as it is on this return, so small moves add up over the frames until they
    // reach the slack. A scroll, however small, marks anew.
    if (now.layoutChanges == m_marked.layoutChanges && now.top == m_marked.top && now.height == m_marked.height &&
        now.moved - m_marked.moved < slack)
        return;
    m_marked = now;
    markOutOfView(*m_content, now.top);
}

// A long list then costs no more time or texture memory than a short one.
void ScrollView::markOutOfView(Node& parent, qreal parentTop)
{
    constexpr qreal overhang = 200; // what a row may draw outside its own rectangle
    const auto mark = [](Node& node, bool outOfView) {
        if (std::exchange(node.m_outOfView, outOfView) != outOfView && node.flags().testFlag(ItemHasContents))
            node.update();
        return true;
    };
    // A stack's row is judged as a whole, with all that is in it. Elsewhere a child may lie far
    // outside its parent, so each is judged by its own rectangle.
    const bool holdsRows = qobject_cast<Stack*>(&parent);
    for (Node* child : parent.childNodes()) {
        const qreal top = parentTop + child->y();
        const bool outOfView = top > height() + overhang || top + child->height() < -overhang;
        if (!child->isVisible() || (holdsRows && outOfView && child->m_outOfView))
            continue;
        if (holdsRows && outOfView) {
            child->walk([&](Node& node) { return mark(node, true); });
        } else {
            // A row that comes back into view passes here too, and its descendants are judged one
            // by one.
            mark(*child, outOfView);
            if (!qobject_cast<ScrollView*>(child)) // which looks after its own content
                markOutOfView(*child, top);
        }
    }
}

QSizeF ScrollView::range() const
{
    // `scrollTo` relies on this never being negative, as std::clamp needs ordered bounds.
    return (QSizeF(m_flickable->contentWidth(), m_flickable->contentHeight()) - size()).expandedTo({0, 0});
}

void ScrollView::scrollTo(QPointF offset)
{
    m_flickable->setContentX(std::clamp(offset.x(), 0.0, range().width()));
    m_flickable->setContentY(std::clamp(offset.y(), 0.0, range().height()));
}

QPointF ScrollView::normalizedPosition() const
{
    const auto share = [](qreal offset, qreal range) { return range > 0 ? offset / range : 0; };
    // Vertically 1 is the top and 0 the bottom: an offset of 150 in a range of 600 gives 0.75.
    // With nothing to scroll it is 1.
    return {share(m_flickable->contentX(), range().width()), 1 - share(m_flickable->contentY(), range().height())};
}

void ScrollView::setNormalizedPosition(QPointF position)
{
    layoutNow();
    scrollTo({position.x() * range().width(), (1 - position.y()) * range().height()});
}

void ScrollView::scrollToTop()
{
    scrollTo({m_flickable->contentX(), 0});
}

void ScrollView::reveal(const Node& node)
{
    layoutNow();
    const QRectF rect = node.mapRectToItem(m_flickable->contentItem(), node.boundingRect());
    // Moves no further than needed: in a view 800 high at offset 0, a node from 900 to 1000 gives
    // 200. The outer minimum wins for a node larger than the view, so its top left shows.
    scrollTo({std::min(rect.left(), std::max(m_flickable->contentX(), rect.right() - width())),
              std::min(rect.top(), std::max(m_flickable->contentY(), rect.bottom() - height()))});
}

bool ScrollView::isDragging() const
{
    return m_flickable->isDragging();
}

bool ScrollView::isCoasting() const
{
    constexpr qreal noticeableSpeed = 200;
    return m_flickable->isFlicking() && std::abs(m_flickable->verticalVelocity()) > noticeableSpeed;
}

qreal ScrollView::shownShare() const
{
    // With `passedShare` this adds up to 1 at the end: 800 of 2000 shown is 0.4, and 1200 passed
    // is 0.6.
    return range().height() > 0 ? height() / m_flickable->contentHeight() : 1;
}

qreal ScrollView::passedShare() const
{
    return range().height() > 0 ? m_flickable->contentY() / m_flickable->contentHeight() : 0;
}

} // namespace engine
