#pragma once

#include "core/prelude.h"

namespace velmora {

/// The row of page dots, "PageSlider". A dot that is not white has that node's colour.
class slide_page_control : public Component {
public:
    /// Shows `total_page` dots, of which the first `current_page` are white: pass the number of the current page,
    /// counted from 1, so that it is lit together with those before it. A row out of sight, such as that of a page
    /// further along a strip, gets its dots when it comes into sight, so that a strip of n pages makes n rows, not n².
    void SetSlide_Paging(int total_page, int current_page);

private:
    void drawDots();

    int m_total = 0, m_current = 0;
    QColor m_unlit;
    bool m_awaitingSight = false, m_watching = false;
};

} // namespace velmora
