#pragma once

#include <QDir>

namespace velmora {

/// The absolute path of `name` in `folder`; a full path inside the folder stands for itself.
/// "" for a name that would lead anywhere else.
inline QString pathWithin(const QString& folder, const QString& name)
{
    if (name.contains(QChar::Null) || name.split('/').contains(".."))
        return {};
    const QString path = QDir::cleanPath(QDir(folder).filePath(name));
    return path.startsWith(QDir::cleanPath(folder) + '/') ? path : QString();
}

} // namespace velmora
