#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>

namespace {

QString contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return QString::fromUtf8(file.readAll());
}

/// The texts by id. Reads strictly, unlike the app: a syntax error, a repeated id or an empty text fails the test.
std::map<QString, QString> textsOf(const QString& language)
{
    SCOPED_TRACE(qPrintable(language));
    std::map<QString, QString> texts;
    QXmlStreamReader xml(contentsOf(":/Language/" + language + "XmlFile.xml"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"data")
            continue;
        const QString id = xml.attributes().value("id").toString();
        EXPECT_FALSE(id.isEmpty()) << "no id in line " << xml.lineNumber();
        const QString text = xml.readElementText();
        EXPECT_TRUE(texts.emplace(id, text).second) << qPrintable(id) << " is repeated";
        EXPECT_FALSE(text.trimmed().isEmpty()) << qPrintable(id) << " is empty";
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString()) << " in line " << xml.lineNumber();
    return texts;
}

std::set<QString> textIdsOf(const QString& language)
{
    std::set<QString> ids;
    for (const auto& [id, text] : textsOf(language))
        ids.insert(id);
    return ids;
}

/// What the pattern's first group captures anywhere in the app's sources, each with a file that holds it.
QMap<QString, QString> findInSources(const QString& pattern)
{
    const QRegularExpression expression(pattern);
    QMap<QString, QString> found;
    QDirIterator files(VELMORA_SOURCE_DIR "/src", {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_TRUE(files.hasNext());
    while (files.hasNext()) {
        const QString path = files.next();
        const QString source = contentsOf(path);
        for (const auto& match : expression.globalMatch(source))
            found.insert(match.captured(1), path);
    }
    return found;
}

QMap<QString, QString> pictureAliases()
{
    QMap<QString, QString> aliases;
    for (const QString& line : contentsOf(":/pictures/aliases.txt").split('\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith('#'))
            aliases.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return aliases;
}

bool isDrawn(const QString& picture)
{
    return QFile::exists(":/pictures/" + picture + ".svg") || QFile::exists(":/art/" + picture + ".svg");
}

TEST(LanguageFiles, HoldTheSameTextsInEveryLanguage)
{
    const auto english = textIdsOf("ENG");
    ASSERT_FALSE(english.empty());
    for (const char* language : {"JPN", "VET"}) {
        QStringList unmatched;
        std::ranges::set_symmetric_difference(english, textIdsOf(language), std::back_inserter(unmatched));
        EXPECT_EQ(unmatched.join(' ').toStdString(), "") << "in only one of ENG and " << language;
    }
}

TEST(LanguageFiles, PunctuateEnglishAndVietnameseInTheirOwnStyle)
{
    // Full-width forms belong to Japanese; the two Latin-script languages put no blank before a colon and one blank
    // between words.
    const struct {
        QString pattern, fault;
    } faults[] = {
        {"[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF5E}・]", "a full-width mark"},
        {" [:;]", "a blank before a colon"},
        {"\\S  +\\S", "a double blank"},
    };
    for (const char* language : {"ENG", "VET"}) {
        for (const auto& [id, text] : textsOf(language)) {
            for (const auto& [pattern, fault] : faults)
                EXPECT_FALSE(text.contains(QRegularExpression(pattern)))
                    << language << ' ' << qPrintable(id) << " has " << qPrintable(fault) << ": " << qPrintable(text);
        }
    }
}

TEST(LanguageFiles, HoldEveryTextTheSourcesAskFor)
{
    const auto ids = textIdsOf("ENG");
    for (const char* pattern : {R"re("([EMQ]\d{3}|0(?!00)\d\d)")re", R"re([tT]extId: "([^"]+)"(?! *\+))re"}) {
        const auto used = findInSources(pattern);
        for (const auto& [id, file] : used.asKeyValueRange())
            EXPECT_TRUE(ids.contains(id)) << qPrintable(id) << " in " << qPrintable(file);
    }
}

TEST(Sounds, HoldEveryClipTheSourcesAskFor)
{
    EXPECT_TRUE(QFile::exists(":/Sound/main_sound.wav"));
    const auto aliases = pictureAliases();
    const auto used = findInSources(R"re("(Sound/\w+)")re");
    for (const auto& [name, file] : used.asKeyValueRange()) {
        // A name may be completed by a number, and the record button's two pictures share the folder.
        const bool isClip = QFile::exists(":/" + name + ".wav") || QFile::exists(":/" + name + "1.wav");
        EXPECT_TRUE(isClip || isDrawn(name) || aliases.contains(name))
            << qPrintable(name) << " in " << qPrintable(file);
    }
}

TEST(Pictures, EveryAliasLeadsToADrawingOrAnIcon)
{
    const auto aliases = pictureAliases();
    ASSERT_FALSE(aliases.isEmpty());
    for (const auto& [name, target] : aliases.asKeyValueRange())
        EXPECT_TRUE(target.startsWith("icon:") || isDrawn(target) || aliases.contains(target)) << qPrintable(name);
}

// Qt's cache of compiled QML never accepts a file that declares an inline component, and compiles it from source at
// every launch; such a piece gets a file of its own.
TEST(Scenes, DeclareNoInlineComponent)
{
    const auto declared = findInSources(R"re((?m)^\s*component\s+(\w+)\s*:)re");
    for (const auto& [name, file] : declared.asKeyValueRange())
        ADD_FAILURE() << qPrintable(name) << " in " << qPrintable(file);
}

} // namespace
