#include "core/cache_folder.h"

#include "core/dates.h"
#include "core/download_limits.h"
#include "core/edition.h"
#include "core/log.h"
#include "core/paths.h"
#include "platform/services.h"

#include <QDir>
#include <QDirIterator>

namespace velmora {

namespace {

constexpr qint64 smallestIntactFile = 1024;
/// What the content host gives and can give again. Recordings are WAV files, and the language file is XML.
const QStringList contentFiles{"*.png", "*.jpg", "*.mp3"};
constexpr double mediaLifeMinutes = 30 * 24 * 60;

QString cacheFolder()
{
    return QDir::cleanPath(platform::services().folders->cache());
}

QFileInfoList cachedFiles(const QStringList& patterns)
{
    QFileInfoList files;
    for (QDirIterator walk(cacheFolder(), patterns, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();)
        files.append(walk.nextFileInfo());
    return files;
}

platform::HttpLimits limitsOf(const QString& name)
{
    if (name == AppConst::GetLanguageFileName())
        return limits::languageFile;
    const bool sound = name.endsWith(".mp3", Qt::CaseInsensitive) || name.endsWith(".wav", Qt::CaseInsensitive);
    return sound ? limits::sound : limits::picture;
}

/// Makes room for a file where a folder stands, unless the folder holds more than content.
void removeFolderAt(const QString& path)
{
    for (QDirIterator walk(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         walk.hasNext();) {
        if (!QDir::match(contentFiles, walk.nextFileInfo().fileName())) {
            logDebug("Cannot store " + path + ": a folder with other files stands in its place");
            return;
        }
    }
    QDir(path).removeRecursively();
}

} // namespace

QString cachePath(const QString& name)
{
    return pathWithin(cacheFolder(), name);
}

bool keepIfIntact(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        removeFolderAt(path);
    if (!file.isFile())
        return false;
    if (file.size() >= smallestIntactFile)
        return true;
    QFile::remove(path);
    return false;
}

engine::Task downloadContent(QString name)
{
    platform::HttpRequest get;
    get.url = AppConst::GetImageServerURL() + name;
    get.downloadTo = cachePath(name);
    get.limits = limitsOf(name);
    // A full path names a recording, which the content host does not have and need not hear of.
    if (get.downloadTo.isEmpty() || QDir::isAbsolutePath(name))
        co_return;

    const auto transfer = platform::services().http->send(get);
    while (!transfer->done())
        co_await engine::nextFrame();
    if (const platform::HttpResponse& response = transfer->response(); !response.ok())
        logDebug(QString("Download of %1 failed: %2 %3").arg(name, QString::number(response.status), response.error));
}

engine::Task ensureCached(QString name)
{
    if (keepIfIntact(cachePath(name)))
        co_return;
    auto download = downloadContent(name);
    co_await download;
}

void discardUnreadable(const QString& name)
{
    if (const QString path = cachePath(name); !path.isEmpty() && QDir::isRelativePath(name))
        QFile::remove(path);
}

void CommonUtility::CacheFileClean()
{
    // A cached file is written once, and not every file system records when a file was created.
    for (const QFileInfo& file : cachedFiles(contentFiles)) {
        if (isOlderThan(file.lastModified(), mediaLifeMinutes))
            QFile::remove(file.filePath());
    }
}

void CommonUtility::CacheFileAllClean()
{
    for (const QFileInfo& file : cachedFiles(contentFiles + QStringList{"*.wav"}))
        QFile::remove(file.filePath());
}

} // namespace velmora
