#pragma once

#include "platform/preferences.h"

#include <QJsonObject>
#include <QTimer>

namespace platform {

/// What a stored file holds: its entries as text, and whether it was one whole JSON object of them.
struct StoredContents {
    QJsonObject entries;
    bool whole = false;
};
/// Reads the store's file as tolerantly as it can: a number or a truth value is taken as its text, and a file that
/// is not one whole object gives every line that is still an entry of its own.
StoredContents readStoredContents(const QByteArray& file);

/// The preference store as one JSON file that only its owner can read, replaced atomically, one entry a line.
///
/// A file that is not one whole JSON object is read line by line, and every entry that still reads is kept; a copy of
/// the file as it was found is kept first as "NAME.damaged-N". A file that cannot be read at all, or whose copy cannot
/// be made, is never written over: the store then works from memory and says that it cannot write.
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(QString path);
    ~FilePreferences() override;

    QString value(const QString& key) const override;
    void setValue(const QString& key, const QString& value) override;
    void clear() override;
    bool flush() override;
    bool lostEntries() const override { return m_lostEntries; }
    bool failsToWrite() const override { return m_failsToWrite; }

private:
    void open();
    void keepCopyOfDamagedFile(int found);
    /// Empty when the file was written, else why not.
    QString save() const;
    void changed();

    QString m_path;
    QJsonObject m_entries;
    QTimer m_autoFlush;
    bool m_pending = false;
    bool m_lostEntries = false;
    bool m_failsToWrite = false;
    /// The file holds what could not be read, and must not be replaced.
    bool m_leaveFileAlone = false;
};

} // namespace platform
