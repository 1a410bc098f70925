/*
 * Renders the pictures and sounds that a course refers to. The course's JSON files and
 * pictures.json yield a set of file names, and each name becomes one job on a thread pool that
 * paints an image or records speech. The jobs share the parsed recipes and the set of names
 * without changing them. They report failure through one atomic flag, which becomes the exit
 * status.
 */
#include "picture.h"
#include "spelling.h"
#include "voice.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QThreadPool>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <set>

namespace {

using nlohmann::json;

constexpr auto usage = "usage: velmora-media COURSE_DIR MEDIA_DIR ART_DIR OUTPUT_DIR\n";
/// Fully compressed, a plain letter falls under the 1024 bytes that the app takes for a broken download.
constexpr int lightCompression = 80;

json readJson(const QString& path)
{
    // A file that cannot be opened reads as empty input, so it also ends up here as a parse error
    // and is reported with its path.
    try {
        return json::parse(std::ifstream(path.toStdString()));
    } catch (const json::exception& error) {
        throw std::runtime_error(path.toStdString() + ": " + error.what());
    }
}

/// Every picture and sound that the course names, and the files that pictures.json lists on their own.
std::set<QString> wantedFiles(const QString& courseDir, const json& pictures)
{
    // The set drops duplicates, so no two jobs write the same file.
    std::set<QString> names;
    for (QDirIterator file(courseDir, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        // flatten() brings strings at any depth to one level, so the search does not depend on how
        // the course files are nested.
        for (const json& value : readJson(file.next()).flatten()) {
            const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
            if (text.startsWith("images/") || text.startsWith("audio/"))
                names.insert(text);
        }
    }
    for (const auto& file : pictures.at("files").items())
        names.insert(QString::fromStdString(file.key()));
    return names;
}

media::Scene sceneFor(const QString& name, const json& pictures)
{
    const QFileInfo file(name);
    const bool listed = pictures.at("files").contains(name.toStdString());
    // An unlisted "images/food/rice.png" takes the scene "rice" and the size of the folder
    // "images/food"; a listed file brings its own size and items. A missing entry throws and fails
    // this one file.
    const json& recipe =
        listed ? pictures.at("files").at(name.toStdString()) : pictures.at("scenes").at(file.baseName().toStdString());
    const json& size = listed ? recipe.at("size") : pictures.at("folders").at(file.path().toStdString());

    media::Scene scene{{size.at(0), size.at(1)}, QString::fromStdString(recipe.value("backdrop", "")), {}};
    for (const json& item : recipe.at("items"))
        scene.items += QString::fromStdString(item.get<std::string>());
    return scene;
}

QString requireKorean(QString text)
{
    // The spelling functions return an empty string for a name they cannot read; here that becomes
    // an error reported for the file.
    if (text.isEmpty())
        throw std::runtime_error("the name does not spell Korean");
    return text;
}

void render(const QString& name, const json& pictures, const QString& outputDir)
{
    const QString path = outputDir + '/' + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (name.startsWith("audio/")) {
        media::recordVoice(requireKorean(media::spokenText(name)), path);
        return;
    }
    const QImage image = name.startsWith("images/letters/")
                             ? media::paintLetter(requireKorean(media::picturedLetter(name)))
                             : media::paintScene(sceneFor(name, pictures));
    // Without a format name Qt picks the encoder from the file's suffix.
    if (!image.save(path, nullptr, lightCompression))
        throw std::runtime_error("cannot write " + path.toStdString());
}

/// Reports every file that fails, not just the first.
bool renderAll(const std::set<QString>& names, const json& pictures, const QString& outputDir)
{
    std::atomic<bool> succeeded = true;
    QThreadPool pool;
    for (const QString& name : names) {
        pool.start([&] {
            // An exception must not leave a pool thread, so it is caught inside the job.
            try {
                render(name, pictures, outputDir);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "velmora-media: %s: %s\n", qPrintable(name), error.what());
                succeeded = false;
            }
        });
    }
    // The jobs hold references to the names and the flag, so all must have finished before the
    // result is read.
    pool.waitForDone();
    return succeeded;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        const bool askedForHelp = argc == 2 && qstrcmp(argv[1], "--help") == 0;
        std::fputs(usage, askedForHelp ? stdout : stderr);
        return askedForHelp ? 0 : 2;
    }
    // Has to be set before the application object exists, because that is when Qt picks its
    // platform; this one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QDir mediaDir(arguments[2]);
    // Folders are searched in order, so a drawing in MEDIA_DIR hides one of the same name in
    // ART_DIR.
    QDir::setSearchPaths("drawings", {mediaDir.filePath("drawings"), arguments[3]});

    try {
        const json pictures = readJson(mediaDir.filePath("pictures.json"));
        return renderAll(wantedFiles(arguments[1], pictures), pictures, arguments[4]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-media: %s\n", error.what());
        return 1;
    }
}
