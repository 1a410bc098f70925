/*
 * Works out what a user could see and touch from the geometry of the node tree. shownRect is the
 * base: isOnScreen asks whether it is empty, the searches keep only nodes that pass, and
 * reachablePoint picks its trial points inside it. Nothing is cached, so an answer holds only for
 * the moment of the call.
 */
#include "drive/screen_reader.h"

#include "drive/failure.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/viewport.h"

namespace velmora::drive {

using engine::Node;

QRectF shownRect(const Node& node)
{
    if (!node.isVisible())
        return {};
    QRectF rect = node.mapRectToScene(node.boundingRect());
    if (rect.isEmpty()) { // a node that only groups others
        for (const Node* child : node.childNodes())
            rect |= shownRect(*child);
    }
    // Each ancestor can hide or cut the node. Opacity multiplies down the tree, so a single 0 is
    // enough; a row from y 900 to 1000 in a clipping list that ends at 950 keeps 900 to 950.
    for (const QQuickItem* item = &node; item; item = item->parentItem()) {
        if (item->opacity() == 0)
            return {};
        if (item->clip())
            rect &= item->mapRectToScene(item->boundingRect());
    }
    return rect & QRectF({}, engine::screen().size);
}

bool isOnScreen(const Node& node)
{
    return !shownRect(node).isEmpty();
}

std::vector<Node*> nodesOnScreen()
{
    std::vector<Node*> nodes = engine::Engine::instance().viewport().canvas().all<Node>();
    std::erase_if(nodes, [](const Node* node) { return !isOnScreen(*node); });
    return nodes;
}

std::vector<Node*> matchOnScreen(const QString& path)
{
    std::vector<Node*> matches{&engine::Engine::instance().viewport().canvas()};
    for (const QString& segment : path.split('/')) {
        // Nested parents can both find the same node. It is taken once, or NAME#2 could be the
        // first node again.
        std::vector<Node*> below;
        for (const Node* parent : matches) {
            for (Node* node : parent->findAll(segment.section('#', 0, 0))) {
                if (isOnScreen(*node) && std::ranges::find(below, node) == below.end())
                    below.push_back(node);
            }
        }
        if (segment.contains('#')) {
            // The place counts from 1 across all parents together. #0, a place past the end and
            // text that is no number (read as 0) match nothing.
            const size_t place = segment.section('#', 1).toUInt();
            below = place >= 1 && place <= below.size() ? std::vector{below[place - 1]} : std::vector<Node*>{};
        }
        matches = below;
    }
    return matches;
}

Node& firstOnScreen(const QString& path)
{
    const std::vector<Node*> matches = matchOnScreen(path);
    if (matches.empty())
        throw Failure(path + " is not on screen in " + engine::Engine::instance().sceneName());
    return *matches.front();
}

std::optional<QPointF> reachablePoint(const Node& node)
{
    static constexpr QPointF samples[] = {{0.5, 0.5}, {0.5, 0.2}, {0.5, 0.8}, {0.2, 0.5}, {0.8, 0.5}, {0.1, 0.1}};
    const QRectF rect = shownRect(node);
    std::optional<QPointF> secondBest;
    for (const QPointF& sample : samples) {
        // In a rect at (100, 200) of 50 by 20, the sample (0.5, 0.2) is the point (125, 204).
        const QPointF point = rect.topLeft() + QPointF(sample.x() * rect.width(), sample.y() * rect.height());
        const Node* hit = engine::input().nodeAt(point);
        if (hit == &node)
            return point;
        // A label is reached through its button, a row through what it holds.
        if (hit && !secondBest && (hit->isAncestorOf(&node) || node.isAncestorOf(hit)))
            secondBest = point;
    }
    return secondBest;
}

} // namespace velmora::drive
