/*
 * Draws scenes of SVG drawings and Hangul tiles over a backdrop, and single letters for a pad.
 * paintScene divides the area inside a margin into square cells and hands each item to a helper
 * that fits it into its cell. Text in both kinds of picture is filled as an outline by the same
 * helper. Each call paints on an image of its own, and a failure throws instead of returning a
 * partial picture.
 */
#include "picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <stdexcept>

namespace media {
namespace {

// The alpha byte may stay zero: QColor ignores it when built from a QRgb and makes the colour
// opaque.
constexpr QRgb ink = 0x17224A;
constexpr QRgb blue = 0x0858CA;
constexpr int letterSide = 320;
/// Shares of the picture's height kept clear around the items, and of a cell's side around its item.
constexpr double pictureMargin = 0.05;
constexpr double cellMargin = 0.04;

QRectF inset(const QRectF& box, double margin)
{
    return box.adjusted(margin, margin, -margin, -margin);
}

void paintDrawing(QPainter& painter, const QString& name, const QRectF& box, Qt::AspectRatioMode fit)
{
    QSvgRenderer drawing("drawings:" + name + ".svg");
    if (!drawing.isValid())
        throw std::runtime_error("no drawing named " + name.toStdString());
    // For a 100 by 50 drawing and a 200 by 200 box, KeepAspectRatio gives 200 by 100, inside the
    // box, and KeepAspectRatioByExpanding gives 400 by 200, which covers it and spills over the
    // sides.
    QRectF target({}, drawing.viewBoxF().size().scaled(box.size(), fit));
    target.moveCenter(box.center());
    drawing.render(&painter, target);
}

/// Centres the outline rather than the line box: a lone letter sits off-centre in its font cell.
void paintHangul(QPainter& painter, const QString& text, QPointF centre, double height, QRgb colour)
{
    QFont font("Noto Sans CJK KR");
    font.setBold(true);
    font.setPixelSize(qRound(height));
    QPainterPath outline;
    // With the default odd-even rule, overlapping strokes of a glyph would leave holes.
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, 0, font, text);
    painter.fillPath(outline.translated(centre - outline.boundingRect().center()), QColor(colour));
}

void paintTile(QPainter& painter, const QString& text, const QRectF& tile)
{
    const double radius = tile.width() * 0.18;
    QPainterPath shape;
    shape.addRoundedRect(tile, radius, radius);
    QColor shadow(ink);
    shadow.setAlphaF(0.07F);
    painter.fillPath(shape.translated(0, 10), shadow);
    painter.fillPath(shape, Qt::white);
    paintHangul(painter, text, tile.center(), tile.height() * 0.7, blue);
}

/// Square cells for `count` items, centred in the area: one row, or two when that makes the cells larger.
QList<QRectF> layOut(int count, const QRectF& area)
{
    // Five items in 400 by 200 get cells of 80 in one row but 100 in two, so they stand as three
    // and two. A tie keeps one row. The count must not be zero, which paintScene ensures by
    // rejecting a scene without items.
    const auto sideWith = [&](int columns) {
        const int rowsNeeded = (count + columns - 1) / columns;
        return std::min(area.width() / columns, area.height() / rowsNeeded);
    };
    const int half = (count + 1) / 2;
    const int columns = sideWith(half) > sideWith(count) ? half : count;
    const int rows = columns == count ? 1 : 2;
    const double side = sideWith(columns);

    QList<QRectF> cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be shorter, and is centred by its own length.
        const int inRow = std::min(columns, count - row * columns);
        const QPointF offset(i % columns - inRow / 2.0, row - rows / 2.0);
        cells += QRectF(area.center() + offset * side, QSizeF(side, side));
    }
    return cells;
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage paintScene(const Scene& scene)
{
    if (scene.size.isEmpty() || scene.items.isEmpty())
        throw std::runtime_error("pictures.json gives it no size or no items");
    QImage image = transparentImage(scene.size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const bool cutOut = scene.backdrop.isEmpty();
    const bool landscape = !cutOut && !scene.backdrop.startsWith('#');
    if (landscape)
        paintDrawing(painter, scene.backdrop, image.rect(), Qt::KeepAspectRatioByExpanding);
    else if (!cutOut)
        painter.fillRect(image.rect(), QColor(scene.backdrop));

    const QRectF area = inset(image.rect(), image.height() * pictureMargin);
    const auto cells = layOut(static_cast<int>(scene.items.size()), area);
    // On a landscape the items sink by 80% of the space left under the last row: with 100 pixels
    // free they move down 80.
    const double dropToGround = landscape ? (area.bottom() - cells.last().bottom()) * 0.8 : 0;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString& item = scene.items[i];
        const QRectF cell = inset(cells[i], cells[i].width() * cellMargin).translated(0, dropToGround);
        // The first character alone decides between tile and drawing. A single drawing without a
        // backdrop fills the whole image, margins included.
        if (item.front().script() == QChar::Script_Hangul)
            paintTile(painter, item, cell);
        else
            paintDrawing(painter, item, cutOut && cells.size() == 1 ? image.rect() : cell, Qt::KeepAspectRatio);
    }
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

QImage paintLetter(const QString& letter)
{
    QImage image = transparentImage({letterSide, letterSide});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The conversion to QRectF gives the true centre, 160; the integer rectangle would round it to
    // 159.
    paintHangul(painter, letter, QRectF(image.rect()).center(), letterSide * 0.9, ink);
    painter.end();
    return image;
}

} // namespace media
