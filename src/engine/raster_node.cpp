#include "engine/raster_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <cmath>

namespace engine {
namespace {

/// The textures in use, by look and size. Only the render thread comes here.
QHash<QByteArray, std::weak_ptr<QSGTexture>>& textures()
{
    static QHash<QByteArray, std::weak_ptr<QSGTexture>> inUse;
    return inUse;
}

struct SharedImageNode : QSGNode {
    std::shared_ptr<QSGTexture> texture;
    QSGImageNode* image = nullptr;
};

template <class Wanted>
Wanted* reuse(QSGNode* old)
{
    auto* wanted = dynamic_cast<Wanted*>(old);
    if (!wanted)
        delete old;
    return wanted;
}

} // namespace

RasterNode::RasterNode(QQuickItem* parent) : Node(parent)
{
    setFlag(ItemHasContents);
    connect(this, &RasterNode::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::rotationChanged, this, &QQuickItem::update);
}

void RasterNode::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

bool RasterNode::drawsAlikeAt(QPointF position) const
{
    // Drawn pixel for pixel, a texture lands on the device pixels nearest to its corner, and so the same pixels light
    // up while that corner rounds to the same pixel. Within `margin` of a pixel's edge, the rasteriser's fixed-point
    // steps might round the other way, so such a move is drawn.
    constexpr qreal margin = 0.01;
    const auto roundsAlike = [](qreal drawn, qreal wanted) {
        const qreal nearest = std::round(drawn);
        const auto isClear = [](qreal side) { return std::abs(std::abs(side - std::round(side)) - 0.5) > margin; };
        return std::round(wanted) == nearest && isClear(drawn) && isClear(wanted);
    };
    const QQuickItem* parent = parentItem();
    if (!parent || !window() || !childItems().isEmpty() || isPlainFill())
        return false;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        const auto* node = qobject_cast<const Node*>(item);
        if ((node && node->isLatched()) || item->rotation() != 0)
            return false; // drawn smoothly, where every fraction shows
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QPointF corner = paintedRect().topLeft();
    const QPointF drawn = parent->mapToScene(this->position() + corner) * ratio;
    const QPointF wanted = parent->mapToScene(position + corner) * ratio;
    return roundsAlike(drawn.x(), wanted.x()) && roundsAlike(drawn.y(), wanted.y());
}

QSGNode* RasterNode::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    const QByteArray key = isDrawn() && !size().isEmpty() ? lookKey() : QByteArray();
    if (key.isEmpty()) {
        delete old;
        return nullptr;
    }
    return isPlainFill() ? updateFill(old) : updateImage(old, key);
}

QSGNode* RasterNode::updateFill(QSGNode* old)
{
    auto* node = reuse<QSGRectangleNode>(old);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(color());
    return node;
}

QSGNode* RasterNode::updateImage(QSGNode* old, QByteArray key)
{
    // The swelling of a pressed button is over too soon to be worth painting anew for each frame.
    qreal scale = window()->effectiveDevicePixelRatio();
    bool isDistorted = false;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        const auto* node = qobject_cast<const Node*>(item);
        const bool swells = node && node->isLatched();
        scale *= swells ? 1 : std::abs(item->scale());
        isDistorted |= swells || item->rotation() != 0;
    }
    const QRectF rect = paintedRect();
    const auto whole = [scale](qreal side) { return std::max(1, int(std::ceil(side * scale - 0.01))); };
    const QSize pixels(whole(rect.width()), whole(rect.height()));
    key += keyOf(pixels, size());

    std::shared_ptr<QSGTexture> texture = textures().value(key).lock();
    if (!texture) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(pixels.width() / rect.width(), pixels.height() / rect.height());
        painter.translate(-rect.topLeft());
        if (!paint(painter))
            return old; // whatever it showed so far
        painter.end();
        texture.reset(window()->createTextureFromImage(image), [key](QSGTexture* unused) {
            textures().remove(key);
            delete unused;
        });
        textures().insert(key, texture);
    }

    auto* node = reuse<SharedImageNode>(old);
    const bool isNew = !node;
    if (isNew) {
        node = new SharedImageNode;
        node->image = window()->createImageNode();
    }
    if (node->texture != texture)
        node->image->setTexture(texture.get());
    node->texture = texture;
    // Pixel for pixel: squeezed by a fraction, the texture would lose its last row, and with it a thin outline.
    node->image->setRect({rect.topLeft(), QSizeF(pixels) / scale});
    node->image->setSourceRect(QRectF({}, pixels));
    node->image->setFiltering(isDistorted ? QSGTexture::Linear : QSGTexture::Nearest);
    if (isNew)
        node->appendChildNode(node->image);
    return node;
}

} // namespace engine
