#pragma once

#include "core/caches.h"
#include "core/prelude.h"

namespace velmora {

/// Fetches the letters of a lesson's or a quiz's pad. The server is always asked; an answer without rows falls back
/// on the fresh rows cached under `cacheKey`. `show` is not called after a failure or when there is nothing to show;
/// `failed` hears of a failure.
void loadPadLetters(Component& pad, const QString& path, const Body& body, const QString& cacheKey,
                    KeyedCache::Show show, std::function<void()> failed = {});

} // namespace velmora
