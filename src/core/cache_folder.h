#pragma once

#include "engine/task.h"

#include <QString>

/// The cache folder: content-host files under their relative names, the learner's recordings, the language file.
namespace velmora {

/// The absolute path of `name` in the cache folder; a full path inside the folder stands for itself.
/// "" for a name that would lead anywhere else.
QString cachePath(const QString& name);

/// True when a file of at least 1024 bytes lies at `path`. A shorter one is taken as broken, and deleted; so is a
/// folder in its place that holds nothing but content files, which would keep the file from ever being stored.
bool keepIfIntact(const QString& path);

/// Fetches `name` from the content host into the cache folder. A failed download is logged and changes nothing.
engine::Task downloadContent(QString name);
/// The same, unless an intact copy is there already.
engine::Task ensureCached(QString name);
/// Deletes a download that turned out not to be a picture or a sound (a Wi-Fi login page also comes with status 200),
/// so that it is fetched again next time.
void discardUnreadable(const QString& name);

namespace CommonUtility {

/// Deletes the pictures and MP3 files that are more than 30 days old.
void CacheFileClean();
/// Deletes all pictures and sounds, recordings included.
void CacheFileAllClean();

} // namespace CommonUtility
} // namespace velmora
