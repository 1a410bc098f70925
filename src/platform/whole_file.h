#pragma once

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

/// Opens a file that takes its name only on commit(), making missing folders first.
[[nodiscard]] inline bool openWholeFile(QSaveFile& file)
{
    // A folder that cannot be made shows as the failure to open, which carries a message.
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    return file.open(QIODevice::WriteOnly);
}

} // namespace platform
