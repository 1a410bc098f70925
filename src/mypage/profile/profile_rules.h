#pragma once

#include "core/text.h"

namespace velmora {

/// What shows as nothing at either end does not count, though it is sent and saved.
inline bool isValidNickname(const QString& name)
{
    constexpr int shortest = 4, longest = 10;
    return hasVisibleLength(name, shortest, longest);
}

} // namespace velmora
