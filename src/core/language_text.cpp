#include "core/language_text.h"

#include "core/cache_folder.h"
#include "core/edition.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace velmora::LanguageText {

namespace {

using Dictionary = QHash<QString, QString>;

Dictionary LocalLaunageDictionay;

/// Every "data" element of the file, at any depth. Empty when the file is missing or unsound in any way.
Dictionary readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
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

} // namespace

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
    const Dictionary builtIn = readFile(":/" + AppConst::GetLanguageResource() + ".xml");
    for (auto entry = builtIn.begin(); entry != builtIn.end(); ++entry) {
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
