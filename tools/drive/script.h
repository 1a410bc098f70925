#pragma once

#include <QStringList>

namespace velmora::drive {

/// The options that a script's first line, "# options: ...", asks for. Throws `UsageError` when it cannot be read.
QStringList optionsOf(const QString& script);
/// False for a blank line and a comment.
bool isCommand(const QString& line);

} // namespace velmora::drive
