/*
 * Reads a script's options from its first line and tells its commands from blank lines and
 * comments.
 */
#include "drive/script.h"

#include "app/options.h"

#include <QFile>
#include <QProcess>

namespace velmora::drive {

QStringList optionsOf(const QString& script)
{
    constexpr QStringView marker = u"# options:";
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        throw UsageError{"cannot read the script '" + script + "'"};
    const QString first = QString::fromUtf8(file.readLine());
    // The marker line starts with "#", so isCommand later passes over it as a comment.
    return first.startsWith(marker) ? QProcess::splitCommand(first.mid(marker.size()).trimmed()) : QStringList();
}

bool isCommand(const QString& line)
{
    const QString text = line.trimmed();
    return !text.isEmpty() && !text.startsWith('#');
}

} // namespace velmora::drive
