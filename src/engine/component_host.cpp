/*
 * Creates components in phases over a whole subtree: all of them are made first, then each gets
 * `onCreate`, and only then are handler names resolved, since `onCreate` is where handlers are
 * exposed. Nodes own their components, while `m_components` holds bare pointers in creation order
 * for starting, visiting and handler lookup. Removal has two steps: `retire` clears the alive
 * tokens at once, and `destroyRetired` must run before the nodes are deleted, or the list would
 * keep dangling pointers.
 */
#include "engine/component_host.h"

#include "engine/node.h"

#include <algorithm>

namespace engine {

void ComponentHost::populate(Node& root)
{
    // Stays above zero while any `onCreate` runs, so a `populateAndStart` called from one creates
    // its components but leaves their `onStart` to a later `startPending`.
    ++m_populating;
    const std::vector<Node*> nodes = root.all<Node>();
    std::vector<Component*> created;
    for (Node* node : nodes) {
        for (const QString& name : node->m_builtInNames + node->m_componentNames) {
            auto component = m_registry.create(name);
            if (!component)
                qFatal("%s names the unknown component \"%s\"", qUtf8Printable(node->path()), qUtf8Printable(name));
            created.push_back(&adopt(*node, std::move(component)));
        }
    }
    for (Component* component : created)
        component->onCreate();
    for (Node* node : nodes) {
        // An `onCreate` may have destroyed the node, which then needs no handlers.
        if (!node->isDestroyed())
            node->bindHandlers([&](const QString& name) { return findHandler(*node, name); });
    }
    --m_populating;
}

void ComponentHost::populateAndStart(Node& root)
{
    // New components are appended, so this index marks the first of them: with 40 present and 3
    // added, 40 to 42 are started.
    const size_t first = m_components.size();
    populate(root);
    if (m_populating == 0)
        startFrom(first);
}

Component& ComponentHost::attach(Node& node, std::unique_ptr<Component> component)
{
    Component& attached = adopt(node, std::move(component));
    attached.onCreate();
    return attached;
}

Component& ComponentHost::adopt(Node& node, std::unique_ptr<Component> component)
{
    component->m_node = &node;
    // A component put on a destroyed node is born retired: it gets `onCreate` and later
    // `onDestroy`, but no `onStart`.
    if (node.isDestroyed())
        component->m_alive.reset();
    m_components.push_back(component.get());
    return *node.m_components.emplace_back(std::move(component));
}

// The nearest component at or above the node wins. Failing that, exactly one other must offer the name.
Handler ComponentHost::findHandler(const Node& node, const QString& name) const
{
    for (const Node* owner = &node; owner; owner = owner->parentNode()) {
        for (const auto& component : owner->m_components) {
            if (component->m_handlers.contains(name))
                return component->m_handlers.value(name);
        }
    }
    const auto offers = [&](const Component* other) { return other->isAlive() && other->m_handlers.contains(name); };
    if (const auto count = std::ranges::count_if(m_components, offers); count != 1) {
        qFatal("%s names the handler \"%s\", which %d components offer", qUtf8Printable(node.path()),
               qUtf8Printable(name), int(count));
    }
    return (*std::ranges::find_if(m_components, offers))->m_handlers.value(name);
}

void ComponentHost::startPending()
{
    startFrom(0);
}

void ComponentHost::startFrom(size_t first)
{
    // By index: starting one component may create more.
    for (size_t i = first; i < m_components.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component& component = *m_components[i];
        // The flag is set before the call, so a nested `startFrom` cannot start the same component
        // twice.
        if (component.isAlive() && !std::exchange(component.m_started, true))
            component.onStart();
    }
}

void ComponentHost::forEach(const std::function<void(Component&)>& visit)
{
    // By index: a visit may create components, which moves the list.
    for (size_t i = 0, count = m_components.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (m_components[i]->m_started && m_components[i]->isAlive())
            visit(*m_components[i]);
    }
}

void ComponentHost::retire(Node& root)
{
    for (Node* node : root.all<Node>()) {
        node->m_destroyed = true;
        for (const auto& component : node->m_components)
            component->m_alive.reset();
    }
}

void ComponentHost::destroyRetired()
{
    // The stable partition keeps the survivors oldest first, the order that `forEach` promises.
    const auto retired =
        std::stable_partition(m_components.begin(), m_components.end(), std::mem_fn(&Component::isAlive));
    // The leaving ones are copied out and erased first, because an `onDestroy` may itself change
    // `m_components`.
    const std::vector<Component*> leaving(retired, m_components.end());
    m_components.erase(retired, m_components.end());
    for (Component* component : leaving)
        component->onDestroy();
}

} // namespace engine
