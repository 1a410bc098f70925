#pragma once

#include "platform/android.h"
#include "platform/journal.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace platform {

/// A phone that grants every permission it is asked for and journals the intents it is given.
class StandInAndroid final : public Android {
public:
    StandInAndroid(std::shared_ptr<Journal> journal, QString packageName);

    // What a phone's owner or maker would decide.
    void setSystemLevel(int level) { m_systemLevel = level; }
    void setNotificationsEnabled(bool enabled) { m_notificationsEnabled = enabled; }
    void setChannelImportance(const QString& id, int importance) { m_channels[id] = importance; }
    void setGrantsPermissions(bool grants) { m_grantsPermissions = grants; }
    /// From now on no activity answers to `action`.
    void refuseAction(const QString& action) { m_refusedActions.insert(action); }

    int systemLevel() const override { return m_systemLevel; }
    QString packageName() const override { return m_packageName; }
    int applicationUid() const override { return FirstApplicationUid; }

    bool areNotificationsEnabled() const override { return m_notificationsEnabled; }
    void createNotificationChannel(const QString& id, const QString& name, int importance) override;
    std::optional<int> channelImportance(const QString& id) const override;

    bool hasPermission(const QString& permission) const override { return m_permissions.contains(permission); }
    void requestPermission(const QString& permission) override;

    bool startActivity(const Intent& intent) override;

private:
    static constexpr int FirstApplicationUid = 10000;

    std::shared_ptr<Journal> m_journal;
    QString m_packageName;
    int m_systemLevel = 34;
    bool m_notificationsEnabled = true;
    bool m_grantsPermissions = true;
    QHash<QString, int> m_channels;
    QSet<QString> m_permissions;
    QSet<QString> m_refusedActions;
};

} // namespace platform
