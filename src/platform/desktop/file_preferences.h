#pragma once

#include "platform/preferences.h"

#include <QJsonObject>
#include <QTimer>

namespace platform {

/// The preference store as one JSON file that only its owner can read, replaced atomically.
/// A file that cannot be understood is renamed to "NAME.damaged-N" and the store starts empty.
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(QString path);
    ~FilePreferences() override;

    QString value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;
    void clear() override;
    bool flush() override;

private:
    bool save() const;
    bool load();
    bool setAside() const;
    void changed();

    QString m_path;
    QJsonObject m_entries;
    QTimer m_autoFlush;
    bool m_pending = false;
    bool m_damagedFileInTheWay = false;
};

} // namespace platform
