#pragma once

#include "core/prelude.h"
#include "core/row.h"

#include <functional>

namespace velmora {

inline constexpr int firstLevel = 1;
inline constexpr int specialLevel = 99;
inline constexpr int reviewLevel = 100;
inline constexpr int dailyLevel = 102;

/// Calls `show` with the study levels: at once while the cached list is fresh, else when the server has answered.
///
/// An answer without rows shows the levels known so far and is asked for again next time. A status other than 200
/// opens "9_error". A refusal goes to `onRefused`; without one, the loading view gives way to the failure notice.
void loadLevels(Component& owner, std::function<void(const Rows&)> show, std::function<void()> onRefused = {});

/// The cached level of this number; an empty row when there is none.
Row cachedLevel(int level_seq);

} // namespace velmora
