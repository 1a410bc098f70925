/*
 * Ties the positions of a dropdown to study levels through a list in the same order as the
 * options. With levels 3, 5 and 8 offered, position 1 means level 5.
 */
#include "course/level_chooser.h"

namespace velmora {

void LevelChooser::offer(const Rows& levels)
{
    QStringList names;
    Dropdown_Level_Dictionay_Cache.clear();
    for (const Row& level : levels) {
        names << level.text("level_name");
        Dropdown_Level_Dictionay_Cache << level.number("level_seq");
    }
    node().get<Dropdown>().setOptions(names);
}

int LevelChooser::level() const
{
    // A position outside the list gives 0.
    return Dropdown_Level_Dictionay_Cache.value(node().get<Dropdown>().value());
}

void LevelChooser::backToShown()
{
    // If no level was shown yet, or it is no longer offered, the choice stays as it is.
    if (const qsizetype option = m_shown ? Dropdown_Level_Dictionay_Cache.indexOf(*m_shown) : -1; option >= 0)
        node().get<Dropdown>().setValue(int(option));
}

} // namespace velmora
