#pragma once

#include "app/options.h"

#include <QJsonObject>

/// Each of these runs in a process of its own, on a fresh install.
namespace velmora::bench {

/// "drawn_at": when the sign-in view was first drawn.
QJsonObject measureStart(const Options& options);
/// The first visit of every scene and its rest after it, the peak memory after them, and the growth of memory over
/// 200 further changes and from there to 1,000.
QJsonObject measureScenes(const Options& options);
/// A step of 30 pages and one of 90, and boards of 100 and 1,000 posts.
QJsonObject measureFrames(const Options& options);

} // namespace velmora::bench
