#pragma once

#include <QString>

namespace velmora {

/// Blanks at either end do not count, though they are sent and saved.
inline bool hasLength(const QString& text, int least, int most)
{
    const qsizetype length = text.trimmed().size();
    return least <= length && length <= most;
}

inline bool isValidNickname(const QString& name)
{
    constexpr int shortest = 4, longest = 10;
    return hasLength(name, shortest, longest);
}

} // namespace velmora
