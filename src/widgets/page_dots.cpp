/*
 * Draws the page dots, at once if their row is visible and otherwise when it comes into sight.
 * Each call empties the row and stores new counts, so a delayed drawing uses the latest ones.
 */
#include "widgets/page_dots.h"

#include "widgets/theme.h"

namespace velmora {

void slide_page_control::SetSlide_Paging(int total_page, int current_page)
{
    m_total = total_page;
    m_current = current_page;
    m_unlit = node().color();
    Node& row = node("Dots");
    row.destroyChildren();
    m_awaitingSight = !row.isVisible();
    if (!m_awaitingSight)
        drawDots();
    else if (!std::exchange(m_watching, true))
        QObject::connect(&row, &QQuickItem::visibleChanged, &row, guard([this] {
            if (m_awaitingSight && node("Dots").isVisible()) {
                m_awaitingSight = false;
                drawDots();
            }
        }));
}

void slide_page_control::drawDots()
{
    constexpr qreal pitch = 35, diameter = 20;
    Node& row = node("Dots");
    for (int page = 0; page < m_total; ++page) {
        auto* dot = new Box; // owned by the row
        dot->setParent(&row);
        dot->setParentItem(&row);
        dot->setSize({diameter, diameter});
        dot->setRadius(Theme::pill);
        dot->setColor(page < m_current ? Theme::white : m_unlit);
        // Centres the dots on 0: three of them stand at -35, 0 and 35.
        dot->setPosX((page - (m_total - 1) / 2.0) * pitch);
    }
    // A long step's dots shrink rather than run under the buttons beside them.
    row.setScale(std::min(1.0, node().width() / (std::max(m_total, 1) * pitch)));
}

} // namespace velmora
