#pragma once

#include "core/caches.h"
#include "core/prelude.h"

namespace velmora {

/// Fetches the letters of a lesson's or a quiz's pad. The server is always asked; an answer without rows falls back
/// on the fresh rows cached under `cacheKey`. A pad without letters cannot be used, so `failed` hears of a failure and
/// of an answer that leaves nothing to show, and `show` of the rest.
void loadPadLetters(Component& pad, const QString& path, const Body& body, const QString& cacheKey,
                    KeyedCache::Show show, std::function<void()> failed = {});

} // namespace velmora
