/*
 * Connects the application to the platform's push service and writes what comes back to the debug
 * log. The constructor registers the message handler before it subscribes and asks for permission,
 * and the destructor takes the handler away again. The callbacks are static or capture nothing, so
 * an operation that ends after the object is gone touches no dead object.
 */
#include "startup/push_messaging.h"

#include "core/edition.h"
#include "core/log.h"
#include "platform/services.h"

namespace velmora {

using platform::services;
using platform::TaskResult;

PushMessaging::PushMessaging()
{
    platform::Push& push = *services().push;
    push.setHandlers({.message = OnMessageReceived});
    push.subscribe(AppConst::PRODUCT_NAME, [](const TaskResult& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    push.requestPermission([](const TaskResult& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
}

PushMessaging::~PushMessaging()
{
    // The platform's service may be gone before this object at shutdown, so it is checked here,
    // though the constructor relies on it.
    if (services().push)
        services().push->setHandlers({});
}

void PushMessaging::ToggleTokenOnInit()
{
    const bool enabled = !services().push->tokenRegistrationOnInit();
    services().push->setTokenRegistrationOnInit(enabled);
    logDebug(QString("Set TokenRegistrationOnInitEnabled to ") + (enabled ? "True" : "False"));
}

bool PushMessaging::LogTaskCompletion(const TaskResult& task, const QString& operation)
{
    switch (task.status) {
    case TaskResult::Status::Completed:
        logDebug(operation + " completed");
        break;
    case TaskResult::Status::Canceled:
        logDebug(operation + " canceled.");
        break;
    case TaskResult::Status::Failed:
        logDebug(operation + " encounted an error.");
        // A failed task can carry several errors, and each gets its own entry. The code is
        // optional: with code "5" and message "denied" the entry reads "Error.5: denied", without
        // a code just "denied".
        for (const TaskResult::Error& error : task.errors)
            logDebug(error.code ? "Error." + *error.code + ": " + error.message : error.message);
        break;
    }
    return task.completed();
}

void PushMessaging::OnMessageReceived(const platform::PushMessage& message)
{
    logDebug("Received a new message");
    // The notification part is optional; a message may carry nothing but data, which is logged
    // further down.
    if (message.notification) {
        logDebug("title: " + message.notification->title);
        logDebug("body: " + message.notification->body);
    }
    if (!message.from.isEmpty())
        logDebug("from: " + message.from);
    if (!message.link.isEmpty())
        logDebug("link: " + message.link);
    if (!message.data.isEmpty())
        logDebug("data:");
    for (const auto& [key, value] : message.data.asKeyValueRange())
        logDebug("  " + key + ": " + value);
}

} // namespace velmora
