#include "platform/desktop/card.h"

#include "engine/engine.h"

namespace platform {

Card::Card(const QString& templateName)
    : m_node(engine::instantiate(templateName, engine::Engine::instance().overlay()))
{
}

Card::~Card()
{
    if (m_node)
        m_node->destroy();
}

void Card::onTap(const QString& button, const std::function<void()>& action) const
{
    m_node->child(button).onRelease([action](engine::Node&) { action(); });
}

void Card::onDismiss(const QString& button, const std::function<void()>& action) const
{
    onTap(button, action);
    // The engine tells whichever node lies at the centre of the screen.
    for (engine::Node* part : m_node->all<engine::Node>())
        QObject::connect(part, &engine::Node::dismissed, action);
}

} // namespace platform
