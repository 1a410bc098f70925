/*
 * Plays the part of a phone from values held in memory: channels, granted permissions and refused
 * actions decide the answers, and accepted intents go to the journal as one line of text.
 */
#include "platform/desktop/stand_in_android.h"

#include <QStringList>

namespace platform {

StandInAndroid::StandInAndroid(std::shared_ptr<Journal> journal, QString packageName)
    : m_journal(std::move(journal)), m_packageName(std::move(packageName))
{
}

void StandInAndroid::createNotificationChannel(const QString& id, const QString& /*name*/, int importance)
{
    // An existing channel keeps its importance: one set to 0 by setChannelImportance() stays 0
    // when the application creates it again with 3.
    if (!m_channels.contains(id))
        m_channels.insert(id, importance);
}

std::optional<int> StandInAndroid::channelImportance(const QString& id) const
{
    return m_channels.contains(id) ? std::optional(m_channels.value(id)) : std::nullopt;
}

void StandInAndroid::requestPermission(const QString& permission)
{
    if (m_grantsPermissions)
        m_permissions.insert(permission);
}

bool StandInAndroid::startActivity(const Intent& intent)
{
    // Checked first, so a refused intent leaves nothing in the journal.
    if (m_refusedActions.contains(intent.action))
        return false;

    QStringList words{intent.action};
    if (!intent.type.isEmpty())
        words << "type=" + intent.type;
    if (!intent.data.isEmpty())
        words << "data=" + intent.data;
    if (intent.flags != 0)
        words << "flags=0x" + QString::number(intent.flags, 16);
    for (const auto& [name, value] : intent.extras)
        words << name + '=' + value.toString();
    m_journal->record("intent", words.join(' '));
    return true;
}

} // namespace platform
