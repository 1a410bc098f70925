#include "platform/desktop/file_preferences.h"

#include "platform/whole_file.h"

#include <QJsonDocument>

#include <chrono>

namespace platform {
namespace {

/// Real time, as it bounds what a killed process loses.
constexpr std::chrono::seconds AutoFlushDelay{2};

} // namespace

FilePreferences::FilePreferences(QString path) : m_path(std::move(path))
{
    m_damagedFileInTheWay = QFile::exists(m_path) && !load() && !setAside();
    m_autoFlush.setSingleShot(true);
    m_autoFlush.callOnTimeout([this] { flush(); });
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
    if (m_damagedFileInTheWay || !save()) {
        qWarning().noquote() << "Cannot write the preference store" << m_path;
        return false;
    }
    m_pending = false;
    return true;
}

bool FilePreferences::save() const
{
    QSaveFile file(m_path);
    return openWholeFile(file) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(QJsonDocument(m_entries).toJson()) >= 0 && file.commit();
}

bool FilePreferences::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto document = QJsonDocument::fromJson(file.readAll());
    m_entries = document.object();
    return document.isObject();
}

bool FilePreferences::setAside() const
{
    QString aside;
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number)
        aside = m_path + ".damaged-" + QString::number(number);
    qWarning().noquote() << "The preference store is damaged; keeping it as" << aside;
    return QFile::rename(m_path, aside);
}

void FilePreferences::changed()
{
    m_pending = true;
    if (!m_autoFlush.isActive())
        m_autoFlush.start(AutoFlushDelay);
}

} // namespace platform
