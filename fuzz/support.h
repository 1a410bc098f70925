#pragma once

// What every harness shares: the input as text, Qt without a display, and the services that the readers ask for.

#include "platform/preferences.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace velmora::fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(bytes(data, size));
}

/// The first byte of the input as a small choice, and the rest.
struct Choice {
    int value;
    QByteArray rest;
};
inline Choice choose(const uint8_t* data, size_t size, int choices)
{
    if (size == 0)
        return {0, {}};
    return {data[0] % choices, bytes(data + 1, size - 1)};
}

/// A preference store that never touches the disk.
class MemoryPreferences final : public platform::Preferences {
public:
    QString value(const QString& key) const override { return m_entries.value(key); }
    void setValue(const QString& key, const QString& value) override { m_entries.insert(key, value); }
    void clear() override { m_entries.clear(); }
    bool flush() override { return true; }
    bool lostEntries() const override { return false; }
    bool failsToWrite() const override { return false; }

private:
    QHash<QString, QString> m_entries;
};

/// A Qt application without a display, the English edition's configuration, and the services a reader may ask for:
/// the preference store in memory and the folders in a temporary one. Once per process, before the first input.
void setUp(int argc = 0, char** argv = nullptr);

/// A temporary folder of the process's own, ending without "/".
QString scratch();

} // namespace velmora::fuzz
