/*
 * Keeps a node's state and tells the rest of the engine when it changes. Scale and `active` both
 * go through `shownChanged`, which places the node anew when it appears or disappears. Text calls
 * on a plain node are forwarded to the first input field below it, or else to the first label.
 */
#include "engine/node.h"

#include "engine/engine.h"
#include "engine/input_field.h"
#include "engine/label.h"
#include "engine/picture.h"

namespace engine {
namespace {

Node* firstTextHolder(Node& root)
{
    if (auto* field = root.tryGet<InputField>())
        return field; // its placeholder is a label too, and may come first
    return root.tryGet<Label>();
}

} // namespace

Node::Node(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &Node::placementChanged, this, [this] { place(); });
    connect(this, &QQuickItem::scaleChanged, this, [this] {
        shownChanged();
        notifyDrawnScale();
    });
}

Node::~Node()
{
    // The count is shared by all nodes; a node deleted while latched would otherwise keep
    // `anyLatched` true.
    latchedNodes -= m_latched;
}

void Node::setName(const QString& name)
{
    m_name = name;
    emit nameChanged();
}

void Node::setActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    shownChanged();
    emit activeChanged();
}

void Node::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) == color)
        return;
    // Qt takes repaint requests only from items that have contents.
    if (flags() & ItemHasContents)
        update();
    emit colorChanged();
}

QString Node::text()
{
    Node* holder = firstTextHolder(*this);
    // Virtual: `InputField` and `Label` override it, so the call does not come back here.
    return holder ? holder->text() : QString();
}

void Node::setText(const QString& text)
{
    Node* holder = firstTextHolder(*this);
    // Reading without a holder gives an empty string, but writing ends the program, as `fail` does
    // not return.
    if (!holder)
        fail("text");
    holder->setText(text);
}

void Node::setPicture(const QString& name)
{
    get<Picture>().setOverride(name);
}

Component& Node::attach(std::unique_ptr<Component> component)
{
    return Engine::instance().components().attach(*this, std::move(component));
}

void Node::fail(const QString& missing) const
{
    qFatal("%s has no %s", qUtf8Printable(path()), qUtf8Printable(missing));
}

void Node::bindHandlers(const HandlerLookup& lookup)
{
    // A handler already set in code wins over the name from the scene.
    if (!m_pressName.isEmpty() && !m_onPress)
        m_onPress = lookup(m_pressName);
    if (!m_releaseName.isEmpty() && !m_onRelease)
        m_onRelease = lookup(m_releaseName);
}

void Node::handleTap(QPointF /*point*/)
{
    emit tapped();
    if (const Handler handler = m_onRelease) // a copy: the handler may replace itself
        handler(*this);
}

void Node::setInteractable(bool interactable)
{
    if (std::exchange(m_interactable, interactable) != interactable)
        emit interactableChanged();
}

void Node::setLatched(bool latched)
{
    if (std::exchange(m_latched, latched) == latched)
        return;
    latchedNodes += latched ? 1 : -1;
    if (latched) // a swelling node is drawn smoothly: what sits a fraction of a pixel off would show
        walk([](Node& node) {
            // Without `isMove`, `place` sets the exact position, which catches up on moves it had
            // skipped as invisible.
            node.place();
            return true;
        });
    emit pressedChanged();
}

void Node::setHeld(bool held)
{
    if (std::exchange(m_held, held) != held)
        emit pressedChanged();
}

} // namespace engine
