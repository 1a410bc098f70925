/*
 * Keeps the entries in memory and writes them to the file as a whole. The constructor reads the
 * file once; later reads come from memory, while a change marks the store as pending and sees that
 * a timer is running, whose flush saves everything. The destructor flushes the same way. The
 * pending flag avoids needless writes and stays set after a failure, so that a later flush tries
 * again; another flag keeps a file that could not be read or copied from being replaced.
 */
#include "platform/desktop/file_preferences.h"

#include "platform/whole_file.h"

#include <QJsonDocument>

#include <chrono>
#include <cmath>
#include <optional>

namespace platform {
namespace {

/// Real time, as it bounds what a killed process loses.
constexpr std::chrono::seconds AutoFlushDelay{2};
/// Far beyond what the app stores; a larger file is read no further.
constexpr qint64 MaxFileSize = 16 << 20;

// Whole numbers below 2^53 are exact in a double and print as integers, so 3.0 becomes "3". Others
// get 17 significant digits, enough to read back the same double. Null, arrays and objects have no
// text here.
std::optional<QString> asText(const QJsonValue& value)
{
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (qAbs(number) < exactIntegers && number == std::trunc(number))
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 17);
    }
    default:
        return std::nullopt;
    }
}

/// False when an entry's value is not one the store can hold.
bool takeEntries(const QJsonObject& from, QJsonObject& into)
{
    bool all = true;
    for (auto entry = from.begin(); entry != from.end(); ++entry) {
        if (const auto text = asText(entry.value()))
            into.insert(entry.key(), *text);
        else
            all = false;
    }
    return all;
}

/// The store writes one entry a line, so each line that parses as an object's member is an entry that survived.
/// What was lost cannot be told from what was never there, so the contents are never whole.
StoredContents readLineByLine(const QByteArray& file)
{
    StoredContents contents;
    for (const QByteArray& line : file.split('\n')) {
        QByteArray member = line.trimmed();
        if (member.endsWith(','))
            member.chop(1);
        if (member.isEmpty() || member == "{" || member == "}")
            continue;
        // The line "a": 1, has lost its comma by now and is parsed as {"a": 1}. A line broken off
        // in the middle does not parse and is skipped; if a key occurs twice, the later line wins.
        const QJsonDocument one = QJsonDocument::fromJson('{' + member + '}');
        if (one.isObject())
            takeEntries(one.object(), contents.entries);
    }
    return contents;
}

} // namespace

StoredContents readStoredContents(const QByteArray& file)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file, &error);
    StoredContents contents;
    if (document.isObject()) {
        contents.whole = takeEntries(document.object(), contents.entries);
    } else if (error.error == QJsonParseError::GarbageAtEnd) {
        // Parses again only what precedes the garbage: {"a": "1"}xyz still yields its entry, but
        // the file does not count as whole.
        contents = readStoredContents(file.left(error.offset));
        contents.whole = false;
    } else {
        contents = readLineByLine(file);
    }
    return contents;
}

FilePreferences::FilePreferences(QString path) : m_path(std::move(path))
{
    m_autoFlush.setSingleShot(true);
    m_autoFlush.callOnTimeout([this] { flush(); });
    open();
}

FilePreferences::~FilePreferences()
{
    flush();
}

QString FilePreferences::value(const QString& key) const
{
    return m_entries.value(key).toString();
}

void FilePreferences::setValue(const QString& key, const QString& value)
{
    // A missing key gives an undefined value, which equals no string, so setting a new key to
    // empty text is still a change.
    if (m_entries.value(key) == value)
        return;
    m_entries.insert(key, value);
    changed();
}

void FilePreferences::clear()
{
    m_entries = {};
    changed();
}

bool FilePreferences::flush()
{
    if (!m_pending)
        return true;
    const QString failure = m_leaveFileAlone ? QStringLiteral("it holds what could not be read") : save();
    if (!failure.isEmpty()) {
        // Warns only at the first of a run of failures; the flag is cleared by the next successful
        // write, which is reported too.
        if (!std::exchange(m_failsToWrite, true))
            qWarning().noquote() << "Cannot write the preference store" << m_path << "-" << failure
                                 << "- changes stay in memory until it can be written";
        return false;
    }
    if (std::exchange(m_failsToWrite, false))
        qWarning().noquote() << "The preference store" << m_path << "is written again";
    m_pending = false;
    return true;
}

QString FilePreferences::save() const
{
    QSaveFile file(m_path);
    // Access is narrowed to the owner before any entry is written. The default indented JSON puts
    // each entry on its own line, which reading line by line depends on. Without the commit, the
    // old file stays as it was.
    if (openWholeFile(file) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(QJsonDocument(m_entries).toJson()) >= 0 && file.commit())
        return {};
    return file.errorString().isEmpty() ? QStringLiteral("unknown error") : file.errorString();
}

void FilePreferences::open()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_lostEntries = m_leaveFileAlone = true;
        qWarning().noquote() << "Cannot read the preference store" << m_path << "-" << file.errorString()
                             << "- starting without it, and leaving it as it is";
        return;
    }
    // One byte beyond the limit is enough to tell that the file is larger. An oversized file
    // counts as damaged even if the part that was read parses.
    const QByteArray content = file.read(MaxFileSize + 1);
    const bool cut = content.size() > MaxFileSize;
    const StoredContents contents = readStoredContents(cut ? content.left(MaxFileSize) : content);
    m_entries = contents.entries;
    if (contents.whole && !cut)
        return;
    m_lostEntries = true;
    keepCopyOfDamagedFile(static_cast<int>(m_entries.size()));
}

/// Copied rather than moved, so that a process killed at any moment leaves a store to start from.
void FilePreferences::keepCopyOfDamagedFile(int found)
{
    QString copy;
    // Takes the first free number, so earlier copies are kept: if 1 and 2 exist, the copy gets 3.
    for (int number = 1; copy.isEmpty() || QFile::exists(copy); ++number)
        copy = m_path + ".damaged-" + QString::number(number);
    QFile damaged(m_path);
    if (!damaged.copy(copy)) {
        m_leaveFileAlone = true;
        qWarning().noquote() << "The preference store" << m_path << "is damaged; entries that still read:" << found
                             << "- and it could not be copied to" << copy << "-" << damaged.errorString()
                             << "- so it will not be written over";
        return;
    }
    qWarning().noquote() << "The preference store" << m_path << "is damaged; entries that still read:" << found
                         << "- the file as found is kept as" << copy;
    // Nothing has changed in memory, but without this mark flush() would return at once and leave
    // the damaged file in place.
    m_pending = true;
    flush();
}

void FilePreferences::changed()
{
    m_pending = true;
    // A running timer is not restarted, so steady changes cannot keep putting off the write:
    // changes at 0 s and 1.5 s are both saved at about 2 s.
    if (!m_autoFlush.isActive())
        m_autoFlush.start(AutoFlushDelay);
}

} // namespace platform
