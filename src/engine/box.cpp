/*
 * Paints a box from back to front: shadow, fill, outline. Being pressed changes both the fill and
 * the shadow, so fillColor and hasShadow are asked afresh wherever the look matters. lookKey
 * gathers the colours, radii, outline and shadow settings that paint uses; a new setting that
 * alters the picture belongs in both.
 */
#include "engine/box.h"

#include <QPainter>
#include <QPainterPath>

namespace engine {
namespace {

// Runs clockwise from the left edge just below the top left corner. Radii are doubled because
// arcTo takes the rectangle around the whole ellipse, and its angles grow anticlockwise, hence the
// sweep of -90.
QPainterPath roundedRect(const QRectF& rect, qreal topRadius, qreal bottomRadius)
{
    const qreal share = topRadius > 0 && bottomRadius > 0 ? 1 : 2; // a lone pair of corners may use the whole height
    // In a box of 100 x 40 with both radii 50, the diameter is cut to 40, a pill. With the top
    // radius alone the limit is min(100, 80) = 80, so the top corners get a radius of 40, the full
    // height.
    const qreal limit = std::min(rect.width(), rect.height() * share);
    // The inner maximum keeps the clamp's bounds in order when an inset has made the rectangle
    // negative.
    const qreal top = std::clamp(2 * topRadius, 0.0, std::max(limit, 0.0));
    const qreal bottom = std::clamp(2 * bottomRadius, 0.0, std::max(limit, 0.0));
    QPainterPath path({rect.left(), rect.top() + top / 2});
    const auto corner = [&](qreal x, qreal y, qreal diameter, qreal angle) {
        if (diameter > 0)
            path.arcTo(x, y, diameter, diameter, angle, -90);
        else
            path.lineTo(x, y);
    };
    corner(rect.left(), rect.top(), top, 180);
    corner(rect.right() - top, rect.top(), top, 90);
    corner(rect.right() - bottom, rect.bottom() - bottom, bottom, 0);
    corner(rect.left(), rect.bottom() - bottom, bottom, 270);
    path.closeSubpath();
    return path;
}

} // namespace

Box::Box(QQuickItem* parent) : RasterNode(parent)
{
    // A press alters the look without any look property being set, so the repaint is requested
    // here.
    connect(this, &Node::pressedChanged, this, &QQuickItem::update);
}

void Box::setRadius(qreal radius)
{
    m_radius = radius;
    emit lookChanged();
}

QColor Box::fillColor() const
{
    // darker(105) divides the brightness by 1.05 and darker(135) by 1.35; light colours get the
    // slighter change.
    const int darkening = color().lightnessF() > 0.7 ? 105 : 135;
    return isPressed() ? color().darker(darkening) : color();
}

void Box::setBorder(qreal width, const QColor& color)
{
    m_borderWidth = width;
    m_borderColor = color;
    emit lookChanged();
}

bool Box::isPlainFill() const
{
    // A bottom radius of -1 means "same as the top", which is itself 0 or less here, so the
    // corners are square.
    return m_radius <= 0 && m_bottomRadius <= 0 && m_borderWidth <= 0 && !m_bottomColor.isValid() && !hasShadow();
}

QRectF Box::paintedRect() const
{
    // The shadow is shifted straight down, so only the lower edge needs more room.
    return boundingRect().adjusted(0, 0, 0, hasShadow() ? m_shadowDrop : 0);
}

QByteArray Box::lookKey() const
{
    if (color().alpha() == 0 && m_borderWidth <= 0 && !m_bottomColor.isValid())
        return {};
    return keyOf(fillColor().rgba(), hasShadow(), m_bottomColor.isValid(), m_bottomColor.rgba(), m_radius,
                 m_bottomRadius, m_borderWidth, m_borderColor.rgba(), m_dashed, m_shadowColor.rgba(), m_shadowDrop,
                 m_shadowInset);
}

bool Box::paint(QPainter& painter)
{
    const QRectF rect = boundingRect();
    const qreal bottomRadius = m_bottomRadius < 0 ? m_radius : m_bottomRadius;
    if (hasShadow()) {
        const QRectF shadow = rect.adjusted(m_shadowInset, m_shadowDrop, -m_shadowInset, m_shadowDrop);
        painter.fillPath(roundedRect(shadow, m_radius, bottomRadius), m_shadowColor);
    }

    QLinearGradient shading(rect.topLeft(), rect.bottomLeft());
    shading.setStops({{0, color()}, {1, m_bottomColor}});
    painter.fillPath(roundedRect(rect, m_radius, bottomRadius),
                     m_bottomColor.isValid() ? QBrush(shading) : fillColor());

    if (m_borderWidth > 0) {
        // A pen paints half its width on either side of the path. For width 4 and radius 20 the
        // path is inset by 2 with radius 18, which keeps the outline inside the box and its outer
        // curve on the box's edge.
        const qreal half = m_borderWidth / 2;
        painter.strokePath(roundedRect(rect.adjusted(half, half, -half, -half), m_radius - half, bottomRadius - half),
                           QPen(m_borderColor, m_borderWidth, m_dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap));
    }
    return true;
}

} // namespace engine
