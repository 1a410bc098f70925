/*
 * Keeps analytics in the process: the setters write into one Settings value, which settings()
 * exposes for reading, and logEvent() checks its collecting flag before passing a name to the
 * journal. The other settings are only stored and change nothing here.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/journal.h"

#include <QHash>

#include <memory>

namespace platform {

/// Journals events instead of sending them, and remembers its settings.
class StandInAnalytics final : public Analytics {
public:
    struct Settings {
        bool collecting = true;
        QString userId;
        QHash<QString, QString> userProperties;
        std::chrono::minutes inactivityTimeout{};
    };

    explicit StandInAnalytics(std::shared_ptr<Journal> journal) : m_journal(std::move(journal)) {}

    const Settings& settings() const { return m_settings; }

    void setCollectionEnabled(bool enabled) override { m_settings.collecting = enabled; }
    void setUserId(const QString& id) override { m_settings.userId = id; }
    void setUserProperty(const QString& name, const QString& value) override
    {
        m_settings.userProperties[name] = value;
    }
    void setInactivityTimeout(std::chrono::minutes timeout) override { m_settings.inactivityTimeout = timeout; }

    void logEvent(const QString& name) override
    {
        // Events logged while collection is off are dropped, not held back until it is turned on
        // again.
        if (m_settings.collecting)
            m_journal->record("analytics", name);
    }

private:
    std::shared_ptr<Journal> m_journal;
    Settings m_settings;
};

} // namespace platform
