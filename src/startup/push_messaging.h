#pragma once

#include "platform/push.h"

#include <QString>

namespace velmora {

/// Subscribes the device to the application's topic and asks for the permission to notify. While it lives, received
/// messages go to the debug log; showing them is the system's business. The registration token is not used.
class PushMessaging {
public:
    PushMessaging();
    ~PushMessaging();
    Q_DISABLE_COPY_MOVE(PushMessaging)

    /// Flips whether the service registers a token by itself at start.
    static void ToggleTokenOnInit();
    /// Logs how an operation of the service ended; true when it completed.
    static bool LogTaskCompletion(const platform::TaskResult& task, const QString& operation);

private:
    static void OnMessageReceived(const platform::PushMessage& message);
};

} // namespace velmora
