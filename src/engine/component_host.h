#pragma once

#include "engine/component.h"

#include <vector>

namespace engine {

/// Makes the components that nodes name and leads them through their life.
class ComponentHost {
public:
    ComponentRegistry& registry() { return m_registry; }

    /// Creates the components of `root` and of every node below it, then binds the handlers those nodes name.
    /// An unknown component or handler name ends the program.
    void populate(Node& root);
    /// Like `populate`, and starts the new components at once, or with the scene's while a scene is being populated.
    void populateAndStart(Node& root);
    Component& attach(Node& node, std::unique_ptr<Component> component);

    void startPending();
    /// Calls `visit` for every started component that is still alive, oldest first.
    void forEach(const std::function<void(Component&)>& visit);

    /// Ends the steps and guarded callbacks of every component at or below `root`.
    void retire(Node& root);
    /// Calls `onDestroy` on the retired components and forgets them. Their nodes may be deleted afterwards.
    void destroyRetired();

private:
    void startFrom(size_t first);
    Component& adopt(Node& node, std::unique_ptr<Component> component);
    Handler findHandler(const Node& node, const QString& name) const;

    ComponentRegistry m_registry;
    std::vector<Component*> m_components;
    int m_populating = 0;
};

} // namespace engine
