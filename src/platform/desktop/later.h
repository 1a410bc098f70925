#pragma once

#include "engine/engine.h"

#include <utility>

namespace platform {

/// Calls `callback`, unless it is empty, from the next frame: a phone's services never answer within the call.
template <typename Callback, typename... Results>
void answerLater(Callback callback, Results... results)
{
    if (callback)
        engine::Engine::instance().later(0, [callback = std::move(callback), results...] { callback(results...); });
}

} // namespace platform
