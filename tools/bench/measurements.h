#pragma once

#include "app/options.h"

#include <QJsonObject>

/// Each of these runs in a process of its own, on a fresh install.
namespace velmora::bench {

/// "drawn_at": when the sign-in view was first drawn.
QJsonObject measureStart(const Options& options);
/// The first visit of every scene, the peak memory after them, and its growth over 200 further changes.
QJsonObject measureScenes(const Options& options);
/// Rest on the stage list, a step of 30 pages, and a board of 100 posts.
QJsonObject measureFrames(const Options& options);

} // namespace velmora::bench
