#pragma once

#include "platform/push.h"

#include <QStringList>

#include <memory>

namespace platform {

/// Accepts every subscription and gives out a token; messages come only from deliver().
class StandInPush final : public Push {
public:
    /// Hands the message to the handler that is set in the next frame.
    void deliver(const PushMessage& message);
    const QStringList& topics() const { return m_topics; }

    void setHandlers(Handlers handlers) override;
    void subscribe(const QString& topic, TaskCallback done) override;
    void requestPermission(TaskCallback done) override;

    bool tokenRegistrationOnInit() const override { return m_registersToken; }
    void setTokenRegistrationOnInit(bool enabled) override { m_registersToken = enabled; }

private:
    /// Shared with pending deliveries, so that a handler removed meanwhile is not called.
    std::shared_ptr<Handlers> m_handlers = std::make_shared<Handlers>();
    QStringList m_topics;
    bool m_registersToken = true;
};

} // namespace platform
