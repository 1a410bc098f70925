/*
 * Lets a page find the host above it and ask for a move, which is passed on only while the strip
 * still has that page in its centre.
 */
#include "course/player/page.h"

#include "course/player/page_strip.h"

namespace velmora {

PageHost* StripPage::host() const
{
    for (Node* above = node().parentNode(); above; above = above->parentNode()) {
        if (auto* found = above->tryGet<PageHost>())
            return found;
    }
    return nullptr;
}

bool StripPage::isCentred() const
{
    Node* above = node().parentNode();
    const auto* strip = above ? above->tryGet<PageStrip>() : nullptr;
    // Only the direct parent is tried as the strip, unlike the host search, which climbs all the
    // way.
    return !strip || strip->centredPage() == &node();
}

void StripPage::askForNextPage() const
{
    if (PageHost* found = host(); found && isCentred())
        found->Next_Slide_Move();
}

void StripPage::askForPreviousPage() const
{
    if (PageHost* found = host(); found && isCentred())
        found->Prev_Slide_Move();
}

} // namespace velmora
