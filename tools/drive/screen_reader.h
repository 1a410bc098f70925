#pragma once

#include "engine/node.h"

#include <optional>

/// What is on the screen, as a user would find it. The driver's window has the screen's own size, so window
/// coordinates are screen pixels from the upper left.
namespace velmora::drive {

/// The part of the node that is neither off the screen nor scrolled out of view; empty when the node is hidden.
QRectF shownRect(const engine::Node& node);
bool isOnScreen(const engine::Node& node);
/// In template order.
std::vector<engine::Node*> nodesOnScreen();

/// The nodes on screen that match: names joined by "/", each somewhere below the one before; "NAME#2" is the second.
std::vector<engine::Node*> matchOnScreen(const QString& path);
/// The first match. Throws `Failure` when there is none.
engine::Node& firstOnScreen(const QString& path);

/// Where a finger reaches the node, unless it is covered.
std::optional<QPointF> reachablePoint(const engine::Node& node);

} // namespace velmora::drive
