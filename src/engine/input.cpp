/*
 * Filters the window's events and serves two audiences from them. Presses, taps and drag ends
 * reach their node as soon as the event arrives, while the touch phases are queued in `m_pending`
 * and handed out by `beginFrame` one per frame. One gesture runs through `press`, `move` and
 * `release`, which share the target, the drag and the flags set at the press.
 */
#include "engine/input.h"

#include "engine/input_field.h"
#include "engine/scroll_view.h"
#include "engine/viewport.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>
#include <QStyleHints>

namespace engine {
namespace {

/// Small controls take touches in at least this square.
constexpr qreal minimumTouchSide = 120;

// The node itself counts too; null when neither it nor a node above it is a `Widget`.
template <class Widget>
Widget* enclosing(Node* node)
{
    while (node && !qobject_cast<Widget*>(node))
        node = node->parentNode();
    return static_cast<Widget*>(node);
}

} // namespace

Input::Input(QQuickWindow& window, Viewport& viewport) : m_window(window), m_viewport(viewport)
{
    constexpr int defaultThreshold = 30;
    setDragThreshold(defaultThreshold);
    window.installEventFilter(this);
}

void Input::setDragThreshold(int pixels)
{
    // Drags are measured in canvas units: 30 pixels at 2 pixels per unit give a threshold of 15.
    m_dragThreshold = pixels / m_viewport.pixelsPerUnit();
    // Scroll views measure in their own coordinates, which are canvas units.
    QGuiApplication::styleHints()->setStartDragDistance(qRound(m_dragThreshold));
}

// Searches depth first, so a child wins over its parent, and may be hit outside the parent's
// bounds unless the parent clips.
Node* Input::hitTest(QQuickItem& item, QPointF windowPoint, qreal minimumSide) const
{
    if (!item.isVisible() || item.opacity() == 0 || (item.clip() && !item.contains(item.mapFromScene(windowPoint))))
        return nullptr;
    const QList<QQuickItem*> children = item.childItems();
    // Later siblings are drawn over earlier ones, so the walk goes backwards to meet the
    // front-most first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* hit = hitTest(**child, windowPoint, minimumSide))
            return hit;
    }
    auto* node = qobject_cast<Node*>(&item);
    if (!node || !(node->m_blocksTouch || node->hasTapHandler() || node->m_onDragEnd) || node->size().isEmpty())
        return nullptr;
    QRectF area = node->boundingRect();
    if (node->hasTapHandler()) {
        area.setSize(area.size().expandedTo({minimumSide, minimumSide}));
        // Resizing keeps the top left corner, so the area is centred again: a control of 40 by 200
        // with a minimum of 120 takes touches in 120 by 200 around its middle.
        area.moveCenter(node->boundingRect().center());
    }
    return area.contains(node->mapFromScene(windowPoint)) ? node : nullptr;
}

Node* Input::nodeAt(QPointF windowPoint) const
{
    Node* exact = hitTest(m_viewport.canvas(), windowPoint, 0);
    Node* nearby = hitTest(m_viewport.canvas(), windowPoint, minimumTouchSide);
    // The margin around a small control takes no touch away from its neighbour.
    const bool neighbourHit = exact && exact->hasTapHandler() && !exact->isAncestorOf(nearby);
    return neighbourHit ? exact : nearby;
}

Touch Input::touchAt(TouchPhase phase, QPointF canvasPoint) const
{
    return {phase, m_viewport.toScreen(canvasPoint), canvasPoint};
}

bool Input::beginFrame()
{
    // Taking one entry per frame shows a quick tap as Began in one frame and Ended in the next.
    if (!m_pending.empty()) {
        m_touch = m_pending.front();
        m_pending.pop_front();
    } else if (m_down) {
        // Moves are not queued: however many arrive between two frames, only the latest position
        // is reported.
        m_touch = touchAt(m_touch.canvasPosition == m_drag.to ? TouchPhase::Stationary : TouchPhase::Moved, m_drag.to);
    } else {
        m_touch = {};
    }
    return std::exchange(m_backPressed, false);
}

bool Input::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Null for events of other kinds; only the mouse cases below use it.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || !m_enabled)
            return true;
        press(mouse->position());
        // Returning true keeps the event from Qt Quick. `m_forwarded` is fixed at the press, so Qt
        // Quick sees either the whole gesture or none of it.
        return !m_forwarded;
    case QEvent::MouseButtonDblClick:
        return !m_forwarded;
    case QEvent::MouseMove:
        move(mouse->position());
        return !m_forwarded;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            release(mouse->position(), false);
        return !m_forwarded;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->ignore(); // Qt then sends the first finger as the mouse
        return true;
    case QEvent::TouchCancel:
        // The point is not read when a touch is canceled, so an empty one will do.
        release({}, true);
        return false;
    case QEvent::Wheel:
        return !m_enabled || !enclosing<ScrollView>(nodeAt(static_cast<QWheelEvent*>(event)->position()));
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isBack = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back;
        // Holding the key down counts once, and the press is remembered until the next
        // `beginFrame`.
        m_backPressed |= isBack && m_hasBackKey && !key->isAutoRepeat();
        return isBack;
    }
    default:
        return false;
    }
}

void Input::press(QPointF windowPoint)
{
    release(windowPoint, true); // in case the window lost a release
    Node* target = nodeAt(windowPoint);
    auto* scrollView = enclosing<ScrollView>(target);
    auto* field = enclosing<InputField>(target);
    // A touch outside an input field ends editing: the text being composed is committed, then the
    // editor loses focus.
    if (!field) {
        QGuiApplication::inputMethod()->commit();
        if (QQuickItem* editor = m_window.activeFocusItem(); editor && editor != m_window.contentItem())
            editor->setFocus(false);
    }

    ++m_gesture;
    m_down = true;
    m_dragging = false;
    m_forwarded = scrollView || field;
    m_target = target;
    m_drag.from = m_drag.to = m_viewport.toCanvas(windowPoint);
    m_pending.push_back(touchAt(TouchPhase::Began, m_drag.from));

    // A touch on a coasting list only stops it.
    m_mayTap = target && target->respondsToTaps() && !(scrollView && scrollView->isCoasting());
    if (!m_mayTap)
        return;
    target->setHeld(true);
    // Calls a copy, so a handler that replaces `m_onPress` does not destroy the function that is
    // running.
    if (const Handler handler = target->m_onPress)
        handler(*target);
}

void Input::move(QPointF windowPoint)
{
    if (!m_down)
        return;
    m_drag.to = m_viewport.toCanvas(windowPoint);
    // Once a drag, it stays one: a finger that passes the threshold and comes back does not tap.
    m_dragging |= QLineF(m_drag.from, m_drag.to).length() > m_dragThreshold;
    if (m_dragging && m_target)
        m_target->setHeld(false);
}

void Input::release(QPointF windowPoint, bool canceled)
{
    if (!m_down)
        return;
    // The release point may lie beyond the last reported move and can still turn the touch into a
    // drag.
    if (!canceled)
        move(windowPoint);
    m_down = false;
    m_pending.push_back(touchAt(canceled ? TouchPhase::Canceled : TouchPhase::Ended, m_drag.to));

    // The node may have been deleted since the press, in which case only the queued phase remains
    // of the gesture.
    Node* target = m_target.get();
    if (!target)
        return;
    target->setHeld(false);
    if (canceled || !target->isVisible())
        return;
    if (!m_dragging) {
        // Checked again, since the node may have stopped responding to taps while it was held.
        if (m_mayTap && target->respondsToTaps())
            target->handleTap(target->mapFromScene(windowPoint));
        return;
    }
    // A drag that began on an inner node is reported to the nearest node at or above it with a
    // drag handler.
    while (target && !target->m_onDragEnd)
        target = target->parentNode();
    if (const auto handler = target ? target->m_onDragEnd : nullptr)
        handler(m_drag);
}

} // namespace engine
