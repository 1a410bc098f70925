#pragma once

#include "engine/node.h"

class QPainter;

namespace engine {

/// A node that is painted once on the CPU at the size it has in device pixels. Nodes that look alike share one
/// texture. This needs no shaders, so it is as sharp and as quick on the software renderer as on a GPU.
class RasterNode : public Node {
    Q_OBJECT

public:
    explicit RasterNode(QQuickItem* parent = nullptr);
    ~RasterNode() override;

signals:
    void lookChanged();

protected:
    /// Differs whenever `paint` would paint something else at the same size; empty when there is nothing to paint.
    virtual QByteArray lookKey() const = 0;
    /// Paints in the item's own coordinates. False when it cannot yet; it then calls `update` once it can.
    virtual bool paint(QPainter& painter) = 0;
    virtual QRectF paintedRect() const { return boundingRect(); }
    /// A plain rectangle of `color` needs no texture.
    virtual bool isPlainFill() const { return false; }
    /// Readies what `paint` needs and names it, when `paint` may run on another thread while nothing changes in the
    /// scene; looks of one name are never painted at the same time. Empty when it must run here.
    virtual QString readyToPaintElsewhere() { return {}; }

    template <class... Values>
    static QByteArray keyOf(const Values&... values)
    {
        QByteArray key;
        (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        return key;
    }

    void drawnScaleChanged() override { repaint(); }
    bool drawsAlikeAt(QPointF position) const override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    friend struct LooksAhead;
    /// How a look is rastered: its key with the size, the rectangle it covers, and its pixels. (Not the engine's
    /// canvas of 1080 x 1920 units.)
    struct Raster {
        QByteArray key;
        QRectF rect;
        QSize pixels;
        qreal scale = 1;
        bool isDistorted = false;
    };

    /// Asks for the node to be drawn anew, and for its look to be painted ahead with the others that are missing.
    void repaint();
    Raster raster(QByteArray key) const;
    QSGNode* updateFill(QSGNode* old);
    QSGNode* updateImage(QSGNode* old, QByteArray key);
};

} // namespace engine
