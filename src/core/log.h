#pragma once

#include <QString>

/// The debug log, category "velmora"; `QT_LOGGING_RULES=velmora.debug=true` shows the debug lines.
/// Never hand it a token, a device key, a pass code, a service key, or a request or answer that holds one.
namespace velmora {

void logDebug(const QString& line);
void logWarning(const QString& line);
void logError(const QString& line);

} // namespace velmora
