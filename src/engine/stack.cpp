/*
 * Sizes and places children along a line: in one column, one row or several rows. Each arrange()
 * takes the children that count from items(), sets an implicit size from their sizes, the spacing
 * and the padding, and gives each of them a slot through setSlot, which places it at once. Changes
 * of spacing, padding or a fixed side call requestArrange rather than arrange().
 */
#include "engine/stack.h"

namespace engine {

Stack::Stack(QQuickItem* parent) : Box(parent)
{
    setColor(Qt::transparent);
    connect(this, &Stack::spacingChanged, this, &Stack::requestArrange);
}

Stack::Items Stack::items() const
{
    Items items = childNodes();
    std::erase_if(items, [](const Node* item) {
        // A size is empty when either side is zero, so a spacer with a height but no width gets
        // neither a slot nor spacing.
        return !item->isShown() || item->m_floating || item->m_fill || item->size().isEmpty();
    });
    return items;
}

void Stack::setSlot(Node& item, const QRectF& slot)
{
    item.m_slot = slot;
    item.place();
}

qreal Stack::lengthOf(const Items& items, qreal (QQuickItem::*side)() const) const
{
    qreal length = 0;
    for (const Node* item : items)
        length += (item->*side)() + m_spacing;
    return items.empty() ? 0 : length - m_spacing;
}

qreal Stack::largest(const Items& items, qreal (QQuickItem::*side)() const)
{
    qreal largest = 0;
    for (const Node* item : items)
        largest = std::max(largest, (item->*side)());
    return largest;
}

void Stack::placeRow(const Items& row, qreal top, qreal height) const
{
    // With width 500, paddingX 20, a row 200 long and justify 0.5, the 260 to spare puts the first
    // item at 150.
    qreal left = m_paddingX + (width() - 2 * m_paddingX - lengthOf(row, &QQuickItem::width)) * m_justify;
    for (Node* item : row) {
        setSlot(*item, {left, top, item->width(), height});
        left += item->width() + m_spacing;
    }
}

void Stack::geometryChange(const QRectF& now, const QRectF& before)
{
    Box::geometryChange(now, before);
    // A side that follows the content changes because of arrange() itself, so only a side set from
    // outside asks for a new round.
    if ((widthValid() && now.width() != before.width()) || (heightValid() && now.height() != before.height()))
        requestArrange();
}

void VStack::arrange()
{
    const Items column = items();
    const qreal length = m_paddingTop + lengthOf(column, &QQuickItem::height) + m_paddingBottom;
    // Comes before height() is read: an unset height takes this length, which leaves no room for
    // justify to share out.
    setImplicitSize(largest(column, &QQuickItem::width) + 2 * m_paddingX, length);
    qreal top = m_paddingTop + (height() - length) * m_justify;
    for (Node* item : column) {
        setSlot(*item, {m_paddingX, top, width() - 2 * m_paddingX, item->height()});
        top += item->height() + m_spacing;
    }
}

void HStack::arrange()
{
    const Items row = items();
    setImplicitSize(lengthOf(row, &QQuickItem::width) + 2 * m_paddingX,
                    m_paddingTop + largest(row, &QQuickItem::height) + m_paddingBottom);
    placeRow(row, m_paddingTop, height() - m_paddingTop - m_paddingBottom);
}

void Wrap::arrange()
{
    std::vector<Items> rows;
    for (Node* item : items()) {
        const auto widthWithItem = [&] {
            return lengthOf(rows.back(), &QQuickItem::width) + m_spacing + item->width();
        };
        // The half unit absorbs rounding. With 300 to fill, spacing 10 and items 100 wide, two
        // take 210 and a third would take 320, so it starts a new row.
        if (rows.empty() || widthWithItem() > width() - 2 * m_paddingX + 0.5)
            rows.emplace_back();
        rows.back().push_back(item);
    }
    qreal top = m_paddingTop;
    for (const Items& row : rows) {
        const qreal rowHeight = largest(row, &QQuickItem::height);
        placeRow(row, top, rowHeight);
        top += rowHeight + m_spacing;
    }
    setImplicitHeight(top - (rows.empty() ? 0 : m_spacing) + m_paddingBottom);
}

} // namespace engine
