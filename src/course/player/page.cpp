#include "course/player/page.h"

namespace velmora {

PageHost* StripPage::host() const
{
    for (Node* above = node().parentNode(); above; above = above->parentNode()) {
        if (auto* found = above->tryGet<PageHost>())
            return found;
    }
    return nullptr;
}

} // namespace velmora
