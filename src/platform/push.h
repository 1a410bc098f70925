/*
 * Sets the boundary to push messaging: what a message carries, and an abstract class for receiving
 * messages and tokens, subscribing to topics and asking for permission. Incoming traffic arrives
 * through the installed handlers, while a subscription or permission request reports its own end
 * through its TaskCallback.
 */
#pragma once

#include "platform/task_result.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

struct PushMessage {
    struct Notification {
        QString title{};
        QString body{};
    };

    // Being optional, it keeps a message without a notification apart from one whose title and
    // body are empty.
    std::optional<Notification> notification{};
    QString from{};
    QString link{};
    QMap<QString, QString> data{};
};

class Push {
public:
    /// Both run on the main thread; either may be empty.
    struct Handlers {
        std::function<void(const PushMessage&)> message{};
        std::function<void(const QString& token)> token{};
    };

    virtual ~Push() = default;

    /// Replaces the handlers; `{}` removes them.
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void subscribe(const QString& topic, TaskCallback done) = 0;
    virtual void requestPermission(TaskCallback done) = 0;

    virtual bool tokenRegistrationOnInit() const = 0;
    virtual void setTokenRegistrationOnInit(bool enabled) = 0;
};

} // namespace platform
