/*
 * Holds one list of redraws for the whole program, which onUserChange extends and
 * announceUserChange runs in the order of registration.
 */
#include "core/user_change.h"

#include "engine/node.h"

namespace velmora {
namespace {

struct Listener {
    engine::NodeRef node;
    std::function<void()> redraw;
};

std::vector<Listener> listeners;

} // namespace

void onUserChange(engine::Component& owner, std::function<void()> redraw)
{
    // Entries of vanished nodes leave only here, at the next registration, so an announcement can
    // still meet them.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.node; });
    listeners.push_back({owner.node(), owner.guard(std::move(redraw))});
}

void announceUserChange()
{
    const std::vector<Listener> present = listeners; // a redraw may add more
    for (const Listener& listener : present)
        listener.redraw();
}

} // namespace velmora
