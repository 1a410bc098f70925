#pragma once

#include "core/prelude.h"

namespace velmora {

/// The row of page dots, "PageSlider". A dot that is not white has that node's colour.
class slide_page_control : public Component {
public:
    /// Shows `total_page` dots, of which the first `current_page` are white: pass the number of the current page,
    /// counted from 1, so that it is lit together with those before it.
    void SetSlide_Paging(int total_page, int current_page);
};

} // namespace velmora
