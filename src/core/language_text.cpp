#include "core/language_text.h"

#include "core/cache_folder.h"
#include "core/download_limits.h"
#include "core/edition.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <mutex>
#include <optional>

namespace velmora::LanguageText {

namespace {

using Dictionary = QHash<QString, QString>;

Dictionary LocalLaunageDictionay;

/// Every "data" element of the file, at any depth. Empty when the file is missing, larger than a language file may
/// be, or unsound in any way.
Dictionary readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || file.size() > limits::languageFile.bytes || !file.open(QIODevice::ReadOnly))
        return {};

    Dictionary texts;
    QXmlStreamReader xml(&file); // skips a byte-order mark by itself
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"data")
            continue;
        const QString id = xml.attributes().value("id").toString();
        if (id.isEmpty() || texts.contains(id))
            return {};
        texts.insert(id, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return xml.hasError() ? Dictionary() : texts;
}

QString builtInPath()
{
    return ":/" + AppConst::GetLanguageResource() + ".xml";
}

/// The built-in texts as prepareBuiltIn() read them, until the first load takes them or reads them itself.
struct ReadAhead {
    std::mutex mutex;
    QString path;
    std::optional<Dictionary> texts;
    bool wanted = true;
} readAhead;

Dictionary builtIn()
{
    const QString path = builtInPath();
    const std::lock_guard lock(readAhead.mutex); // waits for a reading under way
    readAhead.wanted = false;
    if (readAhead.texts && readAhead.path == path)
        return *std::exchange(readAhead.texts, std::nullopt);
    readAhead.texts.reset();
    return readFile(path);
}

} // namespace

void prepareBuiltIn()
{
    const QString path = builtInPath();
    const std::lock_guard lock(readAhead.mutex);
    if (readAhead.wanted) {
        readAhead.path = path;
        readAhead.texts = readFile(path);
    }
}

QString GetDisplayText(const QString& id)
{
    return LocalLaunageDictionay.value(id);
}

void SetLanguage()
{
    if (IsSetup())
        return;
    LocalLaunageDictionay = readFile(cachePath(AppConst::GetLanguageFileName()));
    // A downloaded file may be older than the app, so an id it lacks keeps the text the app was built with.
    const Dictionary builtInTexts = builtIn();
    for (auto entry = builtInTexts.begin(); entry != builtInTexts.end(); ++entry) {
        if (!LocalLaunageDictionay.contains(entry.key()))
            LocalLaunageDictionay.insert(entry.key(), entry.value());
    }
}

bool IsSetup()
{
    return !LocalLaunageDictionay.isEmpty();
}

void unload()
{
    LocalLaunageDictionay.clear();
}

} // namespace velmora::LanguageText

namespace velmora {

namespace {

QString unitFor(const QString& amount, const QString& unitId)
{
    const QString singular = LanguageText::GetDisplayText(unitId + "_One");
    const bool isOne = amount == "1" || amount == "-1";
    return isOne && !singular.isEmpty() ? singular : LanguageText::GetDisplayText(unitId);
}

} // namespace

QString withUnitAttached(const QString& amount, const QString& unitId)
{
    return amount + unitFor(amount, unitId);
}

QString withUnit(const QString& amount, const QString& unitId)
{
    return amount + ' ' + unitFor(amount, unitId).trimmed();
}

} // namespace velmora
