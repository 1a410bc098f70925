#pragma once

#include <QString>

namespace platform {

/// The key-value store that outlives the process. It holds text only.
class Preferences {
public:
    virtual ~Preferences() = default;

    /// A missing entry reads as "".
    virtual QString value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& value) = 0;
    virtual void clear() = 0;
    /// Writes pending changes to permanent storage, all or nothing; the store also does so when it is destroyed.
    /// False when they could not be written, in which case they stay pending.
    virtual bool flush() = 0;

    /// True when what was stored could not be read whole when the store was opened, so that entries may be missing.
    virtual bool lostEntries() const = 0;
    /// True from a write that failed until one succeeds.
    virtual bool failsToWrite() const = 0;
};

} // namespace platform
