/*
 * Sends lines to one Qt logging category that drops debug lines by default, unquoted because
 * QDebug would quote a QString.
 */
#include "core/log.h"

#include <QLoggingCategory>

namespace velmora {

namespace {
Q_LOGGING_CATEGORY(appLog, "velmora", QtWarningMsg)
}

void logDebug(const QString& line)
{
    qCDebug(appLog).noquote() << line;
}

void logWarning(const QString& line)
{
    qCWarning(appLog).noquote() << line;
}

void logError(const QString& line)
{
    qCCritical(appLog).noquote() << line;
}

} // namespace velmora
