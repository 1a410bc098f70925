#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

namespace platform {

struct Intent {
    static constexpr int FlagActivityNewTask = 0x10000000;

    QString action{};
    QString type{};
    QString data{};
    QList<std::pair<QString, QVariant>> extras{};
    int flags = 0;
};

/// Android's notification manager, permissions and activities. A call that the system refuses gives false or nothing.
class Android {
public:
    virtual ~Android() = default;

    /// Build.VERSION.SDK_INT.
    virtual int systemLevel() const = 0;
    virtual QString packageName() const = 0;
    virtual int applicationUid() const = 0;

    virtual bool areNotificationsEnabled() const = 0;
    /// A channel that exists keeps the importance it has.
    virtual void createNotificationChannel(const QString& id, const QString& name, int importance) = 0;
    /// Nothing when there is no such channel.
    virtual std::optional<int> channelImportance(const QString& id) const = 0;

    virtual bool hasPermission(const QString& permission) const = 0;
    /// Asks the user; poll hasPermission() for the answer.
    virtual void requestPermission(const QString& permission) = 0;

    /// Starts the intent on the activity's user-interface thread, or from the application context when it carries
    /// FlagActivityNewTask.
    virtual bool startActivity(const Intent& intent) = 0;
};

} // namespace platform
