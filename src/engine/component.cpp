/*
 * Gives components their child nodes and delayed actions, and creates components by name.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/node.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine owns the action while it waits, after the
// caller has returned.
Task delayed(double delay, std::function<void()> action)
{
    co_await seconds(delay);
    action();
}

} // namespace

Node& Component::node(const QString& path) const
{
    return m_node->child(path);
}

Step Component::start(Task task)
{
    return Engine::instance().scheduler().start(std::move(task), m_alive);
}

Step Component::after(double delay, std::function<void()> action)
{
    return start(delayed(delay, std::move(action)));
}

std::unique_ptr<Component> ComponentRegistry::create(const QString& name) const
{
    // An unknown name yields an empty function, and so a null component.
    const auto factory = m_factories.value(name);
    return factory ? factory() : nullptr;
}

} // namespace engine
