/*
 * Swaps a placeholder for its real panel, built from the inline component if there is one and
 * otherwise from the template of the same name.
 */
#include "engine/deferred.h"

#include "engine/engine.h"
#include "engine/templates.h"

#include <QQmlContext>

namespace engine {

void Deferred::componentComplete()
{
    Node::componentComplete();
    if (!m_panel && !Templates::exists(name()))
        qFatal("%s defers the unknown template \"%s\"", qUtf8Printable(path()), qUtf8Printable(name()));
}

Node& Deferred::create()
{
    Node* parent = parentNode();
    Q_ASSERT(parent && parentItem() == parent && !isDestroyed());
    Engine& engine = Engine::instance();
    Node& panel =
        m_panel ? Templates::create(*m_panel, qmlContext(this), *parent) : engine.templates().create(name(), *parent);
    if (panel.name() != name())
        qFatal("%s is named \"%s\"", qUtf8Printable(path()), qUtf8Printable(panel.name()));
    // Stacking works only between siblings, so it precedes giving up the placeholder.
    panel.stackBefore(this);
    destroy();
    ++s_creations;
    // Under a destroyed parent the caller still gets a populated panel, but it is retired before
    // any `onStart`.
    if (parent->isDestroyed()) {
        engine.components().populate(panel);
        engine.components().retire(panel);
    } else {
        engine.components().populateAndStart(panel);
    }
    return panel;
}

Node* CreatedNode::get()
{
    // `m_lookedAt` begins at -1, so the first call always searches.
    if (!m_node && m_lookedAt != Deferred::creations()) {
        m_lookedAt = Deferred::creations();
        m_node = findCreatedSceneNode(m_path);
    }
    return m_node.get();
}

} // namespace engine
