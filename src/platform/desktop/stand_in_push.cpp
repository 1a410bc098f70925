/*
 * Imitates a push service inside the process: messages and the token reach the handlers through
 * queued callbacks, while subscriptions and permission requests succeed without asking anyone.
 */
#include "platform/desktop/stand_in_push.h"

#include "platform/desktop/later.h"

namespace platform {

void StandInPush::deliver(const PushMessage& message)
{
    engine::Engine::instance().later(0, [handlers = m_handlers, message] {
        if (const auto handler = handlers->message)
            handler(message);
    });
}

void StandInPush::setHandlers(Handlers handlers)
{
    *m_handlers = std::move(handlers);
    // The flag counts only at this moment. Turning registration on later sends no token until
    // setHandlers() is called again.
    if (!m_registersToken || !m_handlers->token)
        return;
    engine::Engine::instance().later(0, [handlers = m_handlers] {
        if (const auto handler = handlers->token)
            handler("stand-in-registration-token");
    });
}

void StandInPush::subscribe(const QString& topic, TaskCallback done)
{
    if (!m_topics.contains(topic))
        m_topics.append(topic);
    answerLater(std::move(done), TaskResult{});
}

void StandInPush::requestPermission(TaskCallback done)
{
    answerLater(std::move(done), TaskResult{});
}

} // namespace platform
