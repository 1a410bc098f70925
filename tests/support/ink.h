#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

#include <QImage>
#include <QQuickWindow>

#include <map>

/// What a node looks like in a drawn frame, in the frame's pixels.
namespace velmora::test {

/// The pixels of `picture`, a drawing of the whole window, that the node covers.
inline QRect pixelsOf(const QImage& picture, const Node& node)
{
    const qreal toPixels = picture.width() / engine::Engine::instance().window().width();
    const QRectF place = node.mapRectToScene(node.boundingRect());
    return QRectF(place.topLeft() * toPixels, place.size() * toPixels).toRect().intersected(picture.rect());
}

/// The colour that most of the node's pixels have: what its text stands on.
inline QColor groundOf(const QImage& picture, const Node& node)
{
    const QRect rect = pixelsOf(picture, node);
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    return counts.empty() ? QColor()
                          : QColor(std::ranges::max_element(counts, {}, [](auto& c) { return c.second; })->first);
}

/// The height in pixels of the tallest glyphs of one line: the longest run of rows in the node that hold `ink`.
inline int inkHeight(const QImage& picture, const Node& node, const QColor& ink)
{
    const auto near = [&](QColor c) {
        return std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 60;
    };
    const QRect rect = pixelsOf(picture, node);
    int run = 0, longest = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        bool inked = false;
        for (int x = rect.left(); x <= rect.right() && !inked; ++x)
            inked = near(picture.pixelColor(x, y));
        run = inked ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace velmora::test
