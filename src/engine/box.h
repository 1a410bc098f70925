#pragma once

#include "engine/raster_node.h"

namespace engine {

/// A filled rectangle, optionally rounded, outlined, shaded from top to bottom or standing on a flat shadow.
/// While it is pressed it is darker and has no shadow.
class Box : public RasterNode {
    Q_OBJECT
    /// At most half the shorter side, so any large value gives a pill or a disc.
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// The lower corners, when they differ from the upper ones.
    Q_PROPERTY(qreal bottomRadius MEMBER m_bottomRadius NOTIFY lookChanged)
    Q_PROPERTY(QColor bottomColor MEMBER m_bottomColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY lookChanged)
    Q_PROPERTY(bool dashed MEMBER m_dashed NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor MEMBER m_shadowColor NOTIFY lookChanged)
    Q_PROPERTY(qreal shadowDrop MEMBER m_shadowDrop NOTIFY lookChanged)
    /// How much narrower than the box the shadow is on each side.
    Q_PROPERTY(qreal shadowInset MEMBER m_shadowInset NOTIFY lookChanged)

public:
    explicit Box(QQuickItem* parent = nullptr);

    void setRadius(qreal radius);
    /// A width of 0 removes the outline.
    void setBorder(qreal width, const QColor& color);

protected:
    QByteArray lookKey() const override;
    bool paint(QPainter& painter) override;
    QRectF paintedRect() const override;
    bool isPlainFill() const override;

private:
    bool hasShadow() const { return m_shadowColor.alpha() > 0 && !isPressed(); }
    QColor fillColor() const;

    qreal m_radius = 0, m_bottomRadius = -1, m_borderWidth = 0, m_shadowDrop = 10, m_shadowInset = 0;
    QColor m_bottomColor, m_borderColor = Qt::black, m_shadowColor = Qt::transparent;
    bool m_dashed = false;
};

} // namespace engine
