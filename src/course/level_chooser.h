#pragma once

#include "core/prelude.h"
#include "core/row.h"

namespace velmora {

/// Makes a dropdown offer study levels: `node("LevelDropdown").ensure<LevelChooser>().offer(levels)`.
class LevelChooser : public Component {
public:
    /// One option for each row's "level_name". The chosen position stays.
    void offer(const Rows& levels);
    /// The "level_seq" of the chosen option; 0 when there is none.
    int level() const;

private:
    QList<int> Dropdown_Level_Dictionay_Cache;
};

} // namespace velmora
