#pragma once

#include "engine/component.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <optional>
#include <typeinfo>
#include <vector>

namespace engine {

/// Where a drag began and where the finger is now, in canvas units with y up.
struct Drag {
    QPointF from;
    QPointF to;
};

/// A named object of a scene.
///
/// Its place is the offset `pos` (y up) of its pivot from its anchor, both given as fractions of a rectangle with
/// (0, 0) at the lower left: the pivot of its own, the anchor of its parent's. Size, scale, rotation and opacity are
/// the item's own. The item's `x`, `y` and `visible` are derived here and must not be set.
class Node : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(QString tag MEMBER m_tag NOTIFY setUpChanged)
    Q_PROPERTY(QStringList components MEMBER m_componentNames)
    /// Components that a shared piece brings along, whatever `components` its user names.
    Q_PROPERTY(QStringList builtIn MEMBER m_builtInNames)

    Q_PROPERTY(qreal posX READ posX WRITE setPosX NOTIFY moved)
    Q_PROPERTY(qreal posY READ posY WRITE setPosY NOTIFY moved)
    /// Sets anchor and pivot to the same edge or corner: `Qt.AlignTop`, `Qt.AlignLeft | Qt.AlignBottom` ...
    Q_PROPERTY(Qt::Alignment pin MEMBER m_pin WRITE setPin)
    Q_PROPERTY(qreal pivotX MEMBER m_pivotX NOTIFY placementChanged)
    Q_PROPERTY(qreal pivotY MEMBER m_pivotY NOTIFY placementChanged)
    /// Always as large as the parent.
    Q_PROPERTY(bool fill MEMBER m_fill NOTIFY placementChanged)
    /// Inside a stack: takes no slot and is placed like the child of any other node.
    Q_PROPERTY(bool floating MEMBER m_floating NOTIFY setUpChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

    Q_PROPERTY(QString press MEMBER m_pressName NOTIFY setUpChanged)
    Q_PROPERTY(QString release MEMBER m_releaseName NOTIFY setUpChanged)
    /// Takes touches even without a handler, so that nothing behind it gets them.
    Q_PROPERTY(bool blocksTouch MEMBER m_blocksTouch NOTIFY setUpChanged)
    /// Takes taps without a handler; for shared pieces that react to `tapped`.
    Q_PROPERTY(bool tappable MEMBER m_tappable NOTIFY setUpChanged)
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit Node(QQuickItem* parent = nullptr);
    ~Node() override;

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const QString& tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    /// The names from the scene down to this node, joined by "/".
    QString path() const;

    // ---- The tree ----

    Node* parentNode() const;
    /// The nodes directly below, back to front.
    std::vector<Node*> childNodes() const;
    /// The first node below with this name, or null. In a path such as "Row/Title" each name lies somewhere below
    /// the one before. Direct children win over deeper ones. A `Deferred` panel on the path is created.
    Node* find(const QString& path) const;
    /// Like `find`, but leaves a `Deferred` panel uncreated: null for it and for what it would hold.
    Node* findCreated(const QString& path) const;
    /// Like `find`, for a node that the scene must have: its absence ends the program.
    Node& child(const QString& path) const;
    std::vector<Node*> findAll(const QString& name) const;
    std::vector<Node*> findTagged(const QString& tag) const;
    /// Every widget of this type at or below this node, in template order.
    template <class Widget>
    std::vector<Widget*> all()
    {
        std::vector<Widget*> found;
        walk([&](Node& node) {
            if (auto* widget = dynamic_cast<Widget*>(&node))
                found.push_back(widget);
            return true;
        });
        return found;
    }

    void toFront();
    void toBack();
    int siblingIndex() const;
    /// True when this node is drawn over `other`: it lies below it, or after it among the children of the node
    /// that holds both.
    bool isInFrontOf(const Node& other) const;
    void setSiblingIndex(int index);

    /// Takes the node out of the scene and ends its components' steps at once; it is deleted at the end of the
    /// frame, so a handler may destroy its own node.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return m_destroyed; }

    // ---- Components and widgets ----

    /// The component on this node that is or implements `T`; for a widget type, the first one at or below this node.
    template <class T>
    T* tryGet()
    {
        T* found = nullptr;
        if constexpr (std::is_base_of_v<Node, T>) {
            walk([&](Node& node) { return !(found = dynamic_cast<T*>(&node)); });
        } else {
            for (size_t i = 0; !found && i < m_components.size(); ++i)
                found = dynamic_cast<T*>(m_components[i].get());
        }
        return found;
    }
    template <class T>
    T& get()
    {
        T* found = tryGet<T>();
        if (!found)
            fail(typeid(T).name());
        return *found;
    }
    /// The component `T` of this node, which is added when it is missing.
    template <class T>
    T& ensure()
    {
        T* found = tryGet<T>();
        return found ? *found : static_cast<T&>(attach(std::make_unique<T>()));
    }

    /// The first text or input field at or below this node.
    virtual QString text();
    virtual void setText(const QString& text);
    /// The first picture at or below this node; see `Picture::setOverride`.
    void setPicture(const QString& name);
    /// The fill of a box, the tint of a picture, the ink of a text.
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // ---- Place ----

    QPointF pos() const { return m_pos; }
    qreal posX() const { return m_pos.x(); }
    qreal posY() const { return m_pos.y(); }
    void setPos(QPointF pos);
    void setPos(qreal x, qreal y) { setPos({x, y}); }
    void setPosX(qreal x) { setPos(x, posY()); }
    void setPosY(qreal y) { setPos(posX(), y); }
    void moveBy(qreal dx, qreal dy) { setPos(posX() + dx, posY() + dy); }
    void setPin(Qt::Alignment pin);
    /// Sizes that follow their content (texts, stacks) are settled just before drawing, and only while they show.
    /// This settles them now, at and below this node.
    void layoutNow();

    /// Scale 1 or scale 0. At scale 0 a node is not drawn, takes no touches and gives up its slot in a stack.
    void setShown(bool shown) { setScale(shown ? 1 : 0); }
    bool isShown() const { return m_active && scale() != 0; }
    /// Like `setShown`, but leaves the scale alone.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // ---- Touch ----

    /// Each replaces the handler the node had; an empty one removes it.
    void onPress(Handler handler) { m_onPress = std::move(handler); }
    /// A touch that ends without having travelled further than the drag threshold.
    void onRelease(Handler handler) { m_onRelease = std::move(handler); }
    /// The end of a drag that began at or below this node.
    void onDragEnd(std::function<void(const Drag&)> handler) { m_onDragEnd = std::move(handler); }
    virtual bool hasTapHandler() const { return m_tappable || m_onPress || m_onRelease; }

    /// Switched off, a node still takes touches but runs no handler.
    void setInteractable(bool interactable);
    bool isInteractable() const { return m_interactable; }
    /// Keeps the node looking pressed and deaf to taps, independently of `setInteractable`.
    void setLatched(bool latched);
    bool isLatched() const { return m_latched; }
    /// Some node of the app is latched now; none is, mostly.
    static bool anyLatched() { return latchedNodes > 0; }
    bool isPressed() const { return m_held || m_latched; }
    bool respondsToTaps() const { return m_interactable && !m_latched && !m_destroyed && hasTapHandler(); }

signals:
    void nameChanged();
    void setUpChanged();
    void moved();
    void placementChanged();
    void activeChanged();
    void colorChanged();
    void interactableChanged();
    void pressedChanged();
    void tapped();
    /// The back key went down while this node of the overlay covered the scene.
    void dismissed();

protected:
    using HandlerLookup = std::function<Handler(const QString&)>;
    virtual void bindHandlers(const HandlerLookup& lookup);
    /// `point` is in the item's own coordinates.
    virtual void handleTap(QPointF point);
    /// Settles a size that follows the content; see `layoutNow`.
    virtual void arrange() {}
    void requestArrange();
    virtual void childLayoutChanged() {}
    /// Visible, and not scrolled far out of view.
    bool isDrawn() const { return isVisible() && !m_outOfView; }
    /// The node is drawn at another scale than before.
    virtual void drawnScaleChanged() {}
    /// True when drawing the item at `position` (in its parent) would change no pixel, so that a move there may
    /// leave the item, and the window, as they are.
    virtual bool drawsAlikeAt(QPointF /*position*/) const { return false; }

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    friend class ComponentHost;
    friend class Input;
    friend class ScrollView;
    friend class Stack;
    friend class Viewport;

    /// Visits this node and those below in template order until `visit` returns false.
    bool walk(const std::function<bool(Node&)>& visit);
    Node* find(const QString& path, bool createDeferred) const;
    Component& attach(std::unique_ptr<Component> component);
    [[noreturn]] void fail(const QString& missing) const;
    /// `isMove`: only the node's own position changed.
    void place(bool isMove = false);
    void shownChanged();
    void notifyParent();
    void notifyDrawnScale();
    void setHeld(bool held);

    QString m_name, m_tag, m_pressName, m_releaseName;
    QStringList m_componentNames, m_builtInNames;
    std::vector<std::unique_ptr<Component>> m_components;
    Handler m_onPress, m_onRelease;
    std::function<void(const Drag&)> m_onDragEnd;

    QPointF m_pos;
    QPointF m_anchor{0.5, 0.5};
    qreal m_pivotX = 0.5, m_pivotY = 0.5;
    Qt::Alignment m_pin;
    std::optional<QRectF> m_slot; // set by a stack; stands in for the parent's rectangle
    QColor m_color = Qt::white;

    bool m_fill = false, m_floating = false, m_active = true, m_wasShown = true, m_needsArrange = false;
    static inline int latchedNodes = 0;
    bool m_blocksTouch = false, m_tappable = false, m_interactable = true, m_held = false, m_latched = false;
    bool m_destroyed = false, m_outOfView = false;
};

/// Refers to a node that may be destroyed meanwhile; false from then on.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node) : m_node(node) {}
    NodeRef(Node& node) : m_node(&node) {}

    Node* get() const { return m_node && !m_node->isDestroyed() ? m_node.data() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Node* operator->() const { return m_node; }
    Node& operator*() const { return *m_node; }

private:
    QPointer<Node> m_node;
};

} // namespace engine
