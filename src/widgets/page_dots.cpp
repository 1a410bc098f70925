#include "widgets/page_dots.h"

#include "widgets/theme.h"

namespace velmora {

void slide_page_control::SetSlide_Paging(int total_page, int current_page)
{
    constexpr qreal pitch = 35, diameter = 20;
    Node& row = node("Dots");
    row.destroyChildren();
    for (int page = 0; page < total_page; ++page) {
        auto* dot = new Box; // owned by the row
        dot->setParent(&row);
        dot->setParentItem(&row);
        dot->setSize({diameter, diameter});
        dot->setRadius(Theme::pill);
        dot->setColor(page < current_page ? Theme::white : node().color());
        dot->setPosX((page - (total_page - 1) / 2.0) * pitch);
    }
    // A long step's dots shrink rather than run under the buttons beside them.
    row.setScale(std::min(1.0, node().width() / (std::max(total_page, 1) * pitch)));
}

} // namespace velmora
