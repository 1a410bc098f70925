#include "engine/raster_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <QThread>
#include <QVarLengthArray>
#include <private/qquickitem_p.h>

#include <atomic>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <thread>

namespace engine {
namespace {

/// A painted look, shared by the nodes that look alike.
struct Look {
    QImage image;
    /// Made when a node first draws it through the scene graph's own image node.
    std::unique_ptr<QSGTexture> texture;
    /// The pixels that are not wholly clear. Drawing the clear ones changes nothing, so only these are drawn, and a
    /// move redraws only the window's pixels below them.
    QRect shown;
    /// Every shown pixel is opaque: what lies below them need not be drawn, and they are copied, not blended.
    bool opaque = false;
};

/// The looks in use, by look and size. Only the render thread comes here.
QHash<QByteArray, std::weak_ptr<Look>>& looks()
{
    static QHash<QByteArray, std::weak_ptr<Look>> inUse;
    return inUse;
}

/// Looks that no node shows at the moment, a few of them kept for a while: a node that blinks would otherwise paint
/// its look anew each time it shows. Only small ones without a texture are kept, so none outlives its window's use.
struct KeptLooks {
    std::deque<std::shared_ptr<Look>> looks;
    bool evicting = false;
    ~KeptLooks()
    {
        evicting = true;
        looks.clear();
    }
};

KeptLooks& kept()
{
    static KeptLooks recent;
    return recent;
}

std::shared_ptr<Look> share(Look* look, const QByteArray& key);

void release(Look* look, const QByteArray& key)
{
    constexpr size_t keptLooks = 8;
    constexpr qsizetype smallLook = 32 * 1024; // pixels
    KeptLooks& recent = kept();
    if (!recent.evicting && !look->texture && qsizetype(look->image.width()) * look->image.height() <= smallLook) {
        std::shared_ptr<Look> again = share(look, key);
        looks().insert(key, again);
        recent.looks.push_back(std::move(again));
        if (recent.looks.size() > keptLooks) {
            recent.evicting = true;
            recent.looks.pop_front();
            recent.evicting = false;
        }
        return;
    }
    looks().remove(key);
    delete look;
}

std::shared_ptr<Look> share(Look* look, const QByteArray& key)
{
    return {look, [key](Look* unused) { release(unused, key); }};
}

/// The smallest rectangle that holds every pixel that is not zero, in premultiplied colour.
QRect shownPixels(const QImage& image)
{
    const auto line = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const auto isClear = [&](int y) {
        return std::all_of(line(y), line(y) + image.width(), [](QRgb p) { return p == 0; });
    };
    int top = 0, bottom = image.height();
    while (top < bottom && isClear(top))
        ++top;
    while (bottom > top && isClear(bottom - 1))
        --bottom;
    int left = image.width(), right = 0;
    for (int y = top; y < bottom; ++y) {
        const QRgb* pixels = line(y);
        left = int(std::find_if(pixels, pixels + left, [](QRgb p) { return p != 0; }) - pixels);
        const auto last = std::find_if(std::make_reverse_iterator(pixels + image.width()),
                                       std::make_reverse_iterator(pixels + right), [](QRgb p) { return p != 0; });
        right = std::max(right, int(last.base() - pixels));
    }
    return top < bottom ? QRect(left, top, right - left, bottom - top) : QRect();
}

bool isOpaque(const QImage& image, QRect part)
{
    for (int y = part.top(); y <= part.bottom() && !part.isEmpty(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line + part.left(), line + part.right() + 1, [](QRgb p) { return qAlpha(p) == 255; }))
            return false;
    }
    return !part.isEmpty();
}

/// A painted image made a look, and kept among the looks in use for as long as somebody holds it.
std::shared_ptr<Look> keep(QImage image, const QByteArray& key)
{
    const QRect shown = shownPixels(image);
    const bool opaque = isOpaque(image, shown);
    if (opaque && shown == image.rect())
        image = std::move(image).convertToFormat(QImage::Format_RGB32); // which Qt copies instead of blending
    std::shared_ptr<Look> look = share(new Look{std::move(image), nullptr, shown, opaque}, key);
    looks().insert(key, look);
    return look;
}

struct SharedImageNode : QSGNode {
    std::shared_ptr<Look> look;
    QSGImageNode* image = nullptr;
};

/// Draws a look pixel for pixel on the software renderer. Its image node would draw it through the window's scale, so
/// Qt would scale every pixel although it lands 1:1; here the look is blended unscaled at the device pixel where that
/// scaled drawing puts its corner, which is several times cheaper and lights the same pixels.
struct PixelNode : QSGRenderNode {
    QQuickWindow* window = nullptr;
    std::shared_ptr<Look> look;
    /// Where the shown part lands, in the item's coordinates.
    QRectF target;
    qreal scale = 1;

    void render(const RenderState* state) override
    {
        if (look->shown.isEmpty())
            return; // wholly clear
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        painter->setOpacity(inheritedOpacity());
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing, false);
        painter->setTransform({});
        const QRegion* clip = state->clipRegion();
        if (clip)
            painter->setClipRegion(*clip);
        const QTransform transform = drawnTransform();
        std::optional<QPoint> corner = clearOfMiddles(transform);
        if (!corner && (!clip || clip->rectCount() <= 1) && drawsIntoPlainImage(*painter))
            corner = roundedCorner(transform);
        if (corner)
            painter->drawImage(*corner, look->image, look->shown);
        else { // mirrored, say: as the image node would draw it
            painter->setTransform(transform);
            painter->drawImage(target, look->image, look->shown);
        }
    }
    /// Where the shown part's corner lands when it lands 1:1 on device pixels, and no corner lies near the middle of
    /// a pixel. Qt's scaled drawing steps through the source in fixed point, from the first pixel's centre; 1:1 it
    /// takes each source pixel once, except near those middles, where the steps may drift by one.
    std::optional<QPoint> clearOfMiddles(const QTransform& transform) const
    {
        const auto isOneToOne = [](qreal start, qreal side, int pixels) {
            return std::abs(side - pixels) < 1e-6 * pixels && std::abs(start - std::floor(start) - 0.5) > 0.05;
        };
        const QPointF corner = transform.map(target.topLeft());
        if (isUpright(transform) && isOneToOne(corner.x(), transform.m11() * target.width(), look->shown.width()) &&
            isOneToOne(corner.y(), transform.m22() * target.height(), look->shown.height()))
            return corner.toPoint();
        return std::nullopt;
    }
    /// Where the shown part's corner lands when it lands 1:1 within a rectangular clip, wherever the corner lies.
    /// There, without antialiasing, Qt rounds the target to whole pixels, keeping its right and bottom edges as it
    /// rounds the corner, and scales the image into that: by exactly 1 when it has the image's size.
    std::optional<QPoint> roundedCorner(const QTransform& transform) const
    {
        if (!isUpright(transform))
            return std::nullopt;
        const QPointF topLeft = target.topLeft() * transform, bottomRight = target.bottomRight() * transform;
        const QPoint corner(qRound(topLeft.x()), qRound(topLeft.y()));
        if (qRound(bottomRight.x() - corner.x()) != look->shown.width() ||
            qRound(bottomRight.y() - corner.y()) != look->shown.height())
            return std::nullopt;
        return corner;
    }
    static bool isUpright(const QTransform& transform)
    {
        return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
    }
    /// Qt has its rounding scaled drawing for these, and for the looks' own two formats.
    static bool drawsIntoPlainImage(const QPainter& painter)
    {
        const QPaintDevice* device = painter.device();
        const auto format = device && device->devType() == QInternal::Image
                                ? static_cast<const QImage*>(device)->format()
                                : QImage::Format_Invalid;
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    }
    /// The transform of the transform nodes above, multiplied as the renderer multiplies them: in double, from the
    /// root down. `matrix` gives it only in float, and where a corner lies on a pixel's middle that last bit decides
    /// which pixel it lands on.
    QTransform nodesTransform() const
    {
        std::vector<const QSGTransformNode*> above;
        for (const QSGNode* node = parent(); node; node = node->parent())
            if (node->type() == QSGNode::TransformNodeType)
                above.push_back(static_cast<const QSGTransformNode*>(node));
        QTransform transform;
        for (auto node = above.rbegin(); node != above.rend(); ++node)
            transform = (*node)->matrix().toTransform() * transform;
        return transform;
    }
    /// The renderer's own transform while it draws this node.
    QTransform drawnTransform() const
    {
        const QTransform transform = nodesTransform();
        return QMatrix4x4(transform) == *matrix() ? transform : matrix()->toTransform(); // else drawn into a layer
    }
    /// An opaque look drawn 1:1 covers every device pixel that `rect` rounds inwards to, which the renderer then
    /// need not draw below it. The renderer asks before it draws, and no layer is used.
    RenderingFlags flags() const override
    {
        const bool covers = look && look->opaque && clearOfMiddles(nodesTransform());
        return covers ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
    }
    /// Half a device pixel wider on each side, for the renderer rounds this to whole units of the item.
    QRectF rect() const override { return target.marginsAdded(QMarginsF(1, 1, 1, 1) * (0.5 / scale)); }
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

/// A scene that comes in paints many looks for its first frame, one after the other in the scene graph's turn. Just
/// before that turn, while nothing in the scene changes, the missing looks of drawings that may be painted elsewhere
/// are painted on several threads at once, each drawing's looks on one thread, and held until the nodes take them.
struct LooksAhead {
    struct Job {
        RasterNode* node;
        RasterNode::Raster raster;
        std::optional<QImage> image;
    };

    /// The nodes that asked to be drawn anew since the last turn.
    static QSet<RasterNode*>& pending()
    {
        static QSet<RasterNode*> nodes;
        return nodes;
    }

    static std::vector<std::shared_ptr<Look>>& held()
    {
        static std::vector<std::shared_ptr<Look>> looks;
        return looks;
    }

    static std::optional<QImage> paint(RasterNode& node, const RasterNode::Raster& raster)
    {
        QImage image(raster.pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(raster.pixels.width() / raster.rect.width(), raster.pixels.height() / raster.rect.height());
        painter.translate(-raster.rect.topLeft());
        if (!node.paint(painter))
            return std::nullopt;
        painter.end();
        return image;
    }

    static void paintMissing()
    {
        std::map<QString, std::vector<Job>> byDrawing;
        QSet<QByteArray> wanted;
        for (RasterNode* node : std::exchange(pending(), {})) {
            QByteArray key = node->window() && node->isDrawn() && !node->size().isEmpty() && !node->isPlainFill()
                                 ? node->lookKey()
                                 : QByteArray();
            if (key.isEmpty())
                continue;
            RasterNode::Raster raster = node->raster(std::move(key));
            if (!looks().value(raster.key).expired() || wanted.contains(raster.key))
                continue;
            if (const QString drawing = node->readyToPaintElsewhere(); !drawing.isEmpty()) {
                wanted.insert(raster.key);
                byDrawing[drawing].push_back({node, std::move(raster), {}});
            }
        }
        if (byDrawing.size() < 2)
            return; // nothing to share out: painted in the scene graph's turn, as ever
        std::vector<std::vector<Job>*> drawings;
        for (auto& [drawing, jobs] : byDrawing)
            drawings.push_back(&jobs);
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t i = next++; i < drawings.size(); i = next++) {
                for (Job& job : *drawings[i])
                    job.image = paint(*job.node, job.raster);
            }
        };
        const int helpers = std::min(int(drawings.size()) - 1, std::max(1, QThread::idealThreadCount() - 1));
        {
            std::vector<std::jthread> threads;
            for (int i = 0; i < helpers; ++i)
                threads.emplace_back(work);
            work();
        }
        for (std::vector<Job>* jobs : drawings) {
            for (Job& job : *jobs) {
                if (job.image)
                    held().push_back(keep(std::move(*job.image), job.raster.key));
            }
        }
    }

    static void watch(QQuickWindow& window)
    {
        static QSet<QQuickWindow*> watched;
        if (watched.contains(&window))
            return;
        watched.insert(&window);
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, paintMissing, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterSynchronizing, &window, [] { held().clear(); }, Qt::DirectConnection);
        QObject::connect(&window, &QObject::destroyed, [&window] { watched.remove(&window); });
    }
};

RasterNode::RasterNode(QQuickItem* parent) : Node(parent)
{
    setFlag(ItemHasContents);
    connect(this, &RasterNode::lookChanged, this, &RasterNode::repaint);
    connect(this, &QQuickItem::rotationChanged, this, &RasterNode::repaint);
    LooksAhead::pending().insert(this);
}

RasterNode::~RasterNode()
{
    LooksAhead::pending().remove(this);
}

void RasterNode::repaint()
{
    LooksAhead::pending().insert(this);
    update();
}

void RasterNode::itemChange(ItemChange change, const ItemChangeData& value)
{
    Node::itemChange(change, value);
    if (change == ItemSceneChange && value.window)
        LooksAhead::watch(*value.window);
    if (change == ItemVisibleHasChanged && value.boolValue)
        LooksAhead::pending().insert(this);
}

void RasterNode::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        repaint();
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
    if (!parentItem() || !window() || !childItems().isEmpty() || isPlainFill())
        return false;
    // Asked in every frame by what moves all the time (the road's star), so one walk up both looks for what is drawn
    // smoothly and gathers the items whose transforms, from the top, map the parent's points as mapToScene does.
    QVarLengthArray<const QQuickItem*, 32> above;
    const bool mayBeLatched = anyLatched();
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        const auto* node = mayBeLatched ? qobject_cast<const Node*>(item) : nullptr;
        if ((node && node->isLatched()) || item->rotation() != 0)
            return false; // drawn smoothly, where every fraction shows
        above.append(item);
    }
    QTransform toScene;
    for (qsizetype i = above.size() - 1; i >= 1; --i)
        QQuickItemPrivate::get(above[i])->itemToParentTransform(toScene);
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QPointF corner = paintedRect().topLeft();
    const QPointF drawn = toScene.map(this->position() + corner) * ratio;
    const QPointF wanted = toScene.map(position + corner) * ratio;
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

RasterNode::Raster RasterNode::raster(QByteArray key) const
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
    return {std::move(key), rect, pixels, scale, isDistorted};
}

QSGNode* RasterNode::updateImage(QSGNode* old, QByteArray lookKey)
{
    const Raster where = raster(std::move(lookKey));
    const auto& [key, rect, pixels, scale, isDistorted] = where;
    std::shared_ptr<Look> look = looks().value(key).lock();
    if (!look) {
        std::optional<QImage> image = LooksAhead::paint(*this, where);
        if (!image)
            return old; // whatever it showed so far
        look = keep(std::move(*image), key);
    }

    // Pixel for pixel: squeezed by a fraction, the texture would lose its last row, and with it a thin outline. Its
    // shown part lands on the same device pixels as in the whole texture. Filtered smoothly, the edge of that part
    // would blend with what lies outside it.
    const QRect shown = isDistorted ? QRect({}, pixels) : look->shown;
    const QRectF target(rect.topLeft() + QPointF(shown.topLeft()) / scale, QSizeF(shown.size()) / scale);
    if (!isDistorted && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* node = reuse<PixelNode>(old);
        if (!node) {
            node = new PixelNode;
            node->window = window();
        }
        if (node->look != look || node->target != target || node->scale != scale) {
            node->look = look;
            node->target = target;
            node->scale = scale;
            node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        }
        return node;
    }
    if (!look->texture) {
        look->texture.reset(window()->createTextureFromImage(look->image));
        if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            look->image = {}; // only the texture is drawn
    }

    auto* node = reuse<SharedImageNode>(old);
    const bool isNew = !node;
    if (isNew) {
        node = new SharedImageNode;
        node->image = window()->createImageNode();
    }
    if (node->look != look)
        node->image->setTexture(look->texture.get());
    node->look = look;
    node->image->setRect(target);
    node->image->setSourceRect(shown);
    node->image->setFiltering(isDistorted ? QSGTexture::Linear : QSGTexture::Nearest);
    if (isNew)
        node->appendChildNode(node->image);
    return node;
}

} // namespace engine
