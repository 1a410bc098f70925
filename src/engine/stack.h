#pragma once

#include "engine/box.h"

namespace engine {

/// Lines its shown children up in sibling order. A side that the scene does not set follows the content, so a stack
/// with a colour is a card that grows with what it holds. Within its slot a child is placed by its pin and position.
class Stack : public Box {
    Q_OBJECT
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal paddingX MEMBER m_paddingX NOTIFY spacingChanged)
    Q_PROPERTY(qreal paddingTop MEMBER m_paddingTop NOTIFY spacingChanged)
    Q_PROPERTY(qreal paddingBottom MEMBER m_paddingBottom NOTIFY spacingChanged)
    /// Where the content goes along the line when there is room to spare: 0 start, 0.5 middle, 1 end.
    Q_PROPERTY(qreal justify MEMBER m_justify NOTIFY spacingChanged)

public:
    explicit Stack(QQuickItem* parent = nullptr);

signals:
    void spacingChanged();

protected:
    using Items = std::vector<Node*>;
    Items items() const;
    static void setSlot(Node& item, const QRectF& slot);
    qreal lengthOf(const Items& items, qreal (QQuickItem::*side)() const) const;
    static qreal largest(const Items& items, qreal (QQuickItem::*side)() const);
    void placeRow(const Items& row, qreal top, qreal height) const;

    void childLayoutChanged() override { requestArrange(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

    qreal m_spacing = 0, m_paddingX = 0, m_paddingTop = 0, m_paddingBottom = 0, m_justify = 0;
};

/// Top to bottom.
class VStack : public Stack {
    Q_OBJECT
    void arrange() override;
};

/// Left to right.
class HStack : public Stack {
    Q_OBJECT
    void arrange() override;
};

/// Left to right, in as many rows as its width asks for.
class Wrap : public Stack {
    Q_OBJECT
    void arrange() override;
};

} // namespace engine
