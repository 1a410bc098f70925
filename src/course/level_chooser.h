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

    /// The rows of this level are on screen.
    void showing(int level) { m_shown = level; }
    /// The rows of the level chosen last could not be had: the choice goes back to the level whose rows are on screen,
    /// so that the label names them, and choosing the other again asks for it again.
    void backToShown();

private:
    QList<int> Dropdown_Level_Dictionay_Cache;
    std::optional<int> m_shown;
};

} // namespace velmora
