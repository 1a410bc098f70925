/*
 * Checks the course content of each edition against what its lesson and quiz pages need. Set-up
 * joins the level list with its stage files into one tree, puts the tested edition's wording in
 * place of each translated text, and also gathers the slides in one flat list. The tests then walk
 * either the tree or, by kind, the slides, and compare written text with audio names, picture
 * names and composed syllables. They read the data without changing it, and the whole suite runs
 * once per edition.
 */
#include "spelling.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

// GoogleTest finds this by the namespace of QString, so it has to stay outside the unnamed
// namespace below. Without it a failed comparison would not print readable text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {

using nlohmann::json;

/// The app takes a smaller file for a broken download.
constexpr qint64 smallestFile = 1024;

/// Picks one edition's texts; throws when a translated text lacks it.
json translated(json value, const std::string& edition)
{
    // One edition key is enough to mark a translated text. For "jp", {"en": "Hi", "jp": ""} fails
    // as empty, while {"en": "Hi"} throws at the lookup.
    if (value.contains("en") || value.contains("jp") || value.contains("vn")) {
        EXPECT_NE(value.at(edition), "") << value;
        return value.at(edition);
    }
    // Covers arrays as well as objects. The value is this call's own copy, so children can be
    // replaced in place, and plain numbers and strings fall through unchanged.
    if (value.is_structured()) {
        for (json& child : value)
            child = translated(child, edition);
    }
    return value;
}

QString text(const json& record, const std::string& key)
{
    // A missing key reads as empty text, but a key that holds a number or null throws, which ends
    // the test.
    return QString::fromStdString(record.value(key, ""));
}

QStringList numbered(const json& record, const std::string& key, int count)
{
    // The list has count entries even when keys are missing, so callers may index it without a
    // size check. With "slide_text" and 2 it holds slide_text1 and slide_text2.
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts += text(record, key + std::to_string(n));
    return texts;
}

QString hangulOnly(QString text)
{
    // The range spans whole syllables, so single letters such as ㄱ go too, along with spaces,
    // digits and punctuation: "안녕, Tom!" becomes "안녕".
    return text.remove(QRegularExpression("[^가-힣]"));
}

/// What the record's audio says, without spaces.
QString heard(const json& record, const std::string& key = "voice_name1")
{
    return hangulOnly(media::spokenText(text(record, key)));
}

// Tells whether some chips, laid end to end, give the sentence. It backtracks: for "나는가요" from
// "나", "나는" and "가요", taking "나" leaves "는가요", which no chip begins, so the loop moves on to "나는"
// and then "가요". The sentence must come without spaces, because they are stripped from the chips.
bool canBuild(const QString& sentence, const QStringList& chips)
{
    for (qsizetype i = 0; i < chips.size(); ++i) {
        QStringList rest = chips;
        // Taking the chip out of a copy lets each one be used once per attempt and leaves the list
        // whole for the next try. An empty chip would match any sentence and add pointless
        // branches, so it is skipped below.
        const QString chip = rest.takeAt(i).remove(' ');
        if (!chip.isEmpty() && sentence.startsWith(chip) && canBuild(sentence.mid(chip.size()), rest))
            return true;
    }
    // Reached when no chip fits. Leftover chips do no harm, but leftover text does. An empty
    // sentence counts as built, so callers must rule that out themselves.
    return sentence.isEmpty();
}

/// The syllable that a quiz frame ("first" or "second") shows once the letter is picked.
QString frameSyllable(const json& quiz, const std::string& frame, const QString& pick)
{
    const QStringList given = numbered(quiz, "slide_" + frame + "_char", 2);
    const QString position = text(quiz, "slide_" + frame + "_connect_pos");
    // Positions 1 and 3 put the picked letter first: ㄱ with the given ㅏ and ㄴ is composed in the
    // order ㄱ, ㅏ, ㄴ.
    if (position == "1" || position == "3")
        return media::composeSyllable(pick, given[0], given[1]);
    // Position 2 has two meanings. With two given letters the pick comes last; with one it goes in
    // the middle, which the next case handles, so this test must come first.
    if (position == "2" && !given[1].isEmpty())
        return media::composeSyllable(given[0], given[1], pick);
    if (position == "2" || position == "4")
        return media::composeSyllable(given[0], pick, given[1]);
    // An unknown position gives no syllable, which the caller reports as a failure.
    return {};
}

class CourseData : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        levels = load("levels.json");
        // A stage starts as a file name and is overwritten with that file's content, so afterwards
        // the tree holds the whole course. The slides are copied after translation and keep the
        // course order.
        for (json& level : levels) {
            for (json& stage : level.at("stages")) {
                stage = load("stages/" + stage.get<std::string>());
                for (const json& step : stage.at("steps"))
                    slides.insert(slides.end(), step.at("slides").begin(), step.at("slides").end());
            }
        }
    }

    /// Runs the check on every slide of the kinds ("L" lessons, "Q" quizzes), each of which must occur.
    template <typename Check>
    void forEach(std::initializer_list<std::string> kinds, Check check) const
    {
        for (const std::string& kind : kinds) {
            int count = 0;
            for (const json& slide : slides) {
                // Template "1" makes a lesson and any other value a quiz; the number follows, so
                // "1" with 10 is "L10". A slide_template stored as a string would keep its quotes
                // here and match no kind.
                if ((slide.at("template") == "1" ? "L" : "Q") + slide.at("slide_template").dump() != kind)
                    continue;
                // Names the slide in failures raised inside the check, which may not mention it
                // themselves.
                SCOPED_TRACE(kind + " slide " + slide.at("slide_detail_seq").dump());
                EXPECT_NE(text(slide, "slide_title"), "");
                check(slide, slide.at("slide_template").get<int>());
                ++count;
            }
            // Without this a mistyped or vanished kind would pass with nothing checked.
            EXPECT_GT(count, 0) << "the course has no " << kind;
        }
    }

    json levels;
    std::vector<json> slides;

private:
    static json load(const std::string& name)
    {
        // A file that can't be opened reads as empty input, so parsing throws and the test fails
        // in set-up.
        return translated(json::parse(std::ifstream(COURSE_DIR "/" + name)), GetParam());
    }
};

TEST_P(CourseData, EveryNamedFileIsRendered)
{
    const QRegularExpression mediaName(R"(\.(png|jpg|mp3|wav)$)");
    // Flattening yields each leaf of the tree, so file names are found under any key. A missing
    // file has size 0 and fails the same comparison as a broken one.
    for (const json& value : levels.flatten()) {
        const QString name = value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
        if (name.contains(mediaName)) {
            EXPECT_GE(QFileInfo(CONTENT_DIR "/" + name).size(), smallestFile) << value;
        }
    }
}

TEST_P(CourseData, IdsAreUnique)
{
    std::set<std::pair<QString, json>> seen;
    // Kept in a variable because items() refers to it; a temporary could be gone before the loop
    // runs.
    const json values = levels.flatten();
    for (const auto& [path, value] : values.items()) {
        // The last part of the path is the key: "/0/stages/1/stage_seq" gives "stage_seq". Pairing
        // it with the value lets a stage and a step share the number 3, but not two stages.
        const QString key = QString::fromStdString(path).section('/', -1);
        if (key.endsWith("_seq")) {
            EXPECT_TRUE(seen.emplace(key, value).second) << path << " repeats " << value;
        }
    }
}

TEST_P(CourseData, LessonsShowWhatTheTeacherSays)
{
    forEach({"L1", "L10"}, [](const json& slide, int) { EXPECT_NE(text(slide, "slide_desc1"), ""); });
    forEach({"L3"},
            [](const json& slide, int) { EXPECT_TRUE(text(slide, "slide_text4").startsWith("https://example.com/")); });
    forEach({"L2", "L9"},
            [](const json& slide, int) { EXPECT_EQ(heard(slide), hangulOnly(text(slide, "slide_text1"))); });
    // An empty phrase list would let the loop below pass without a single comparison.
    forEach({"L7"}, [](const json& slide, int) {
        EXPECT_FALSE(slide.at("phrases").empty());
        for (const json& phrase : slide.at("phrases"))
            EXPECT_EQ(heard(phrase, "voice_name"), hangulOnly(text(phrase, "voice_hangul")));
    });
}

TEST_P(CourseData, APageThatTeachesAWordLeavesItOutOfItsPicture)
{
    // Lettering in a picture would stand larger than the word the page teaches.
    const json scenes = json::parse(std::ifstream(PICTURES_FILE)).at("scenes");
    int checked = 0;
    for (const json& slide : slides) {
        // Skips quizzes and lessons whose text has no Korean syllable, as they have no word to
        // give away.
        if (slide.at("template") != "1" || hangulOnly(text(slide, "slide_text1")).isEmpty())
            continue;
        for (const QString& picture : numbered(slide, "slide_image", 2)) {
            const std::string scene = QFileInfo(picture).baseName().toStdString();
            // Pictures are matched to scenes by base name, and those without a scene entry are
            // passed over. The count at the end makes sure that not all of them were.
            if (!scenes.contains(scene))
                continue;
            ++checked;
            for (const json& item : scenes.at(scene).at("items")) {
                EXPECT_FALSE(
                    QString::fromStdString(item.get<std::string>()).contains(QRegularExpression("[가-힣ㄱ-ㅣ]")))
                    << "slide " << slide.at("slide_detail_seq") << " shows " << item << " in " << scene;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_P(CourseData, EveryPadLetterComposesTheSyllableItPlays)
{
    forEach({"L4", "L5", "L6", "L8"}, [](const json& slide, int kind) {
        EXPECT_FALSE(slide.at("characters").empty());
        for (const json& key : slide.at("characters")) {
            const QString letter = text(key, "character_text");
            QStringList letters = numbered(slide, "slide_text", 3);
            // Puts the pad letter in the slot that the slide kind leaves open: first for 8, last
            // for 5, middle for 4 and 6. With slide_text1 ㄱ, the letter ㅏ on an L4 slide gives ㄱ,
            // ㅏ and an empty end. The insertion makes four entries, of which the first three
            // count.
            letters.insert(kind == 8 ? 0 : kind == 5 ? 2 : 1, letter);
            const QString syllable = media::composeSyllable(letters[0], letters[1], letters[2]);
            EXPECT_NE(syllable, "") << key;
            EXPECT_EQ(heard(key, "character_voice_name"), syllable);
            EXPECT_EQ(media::picturedLetter(text(key, "character_image")), letter);
        }
    });
}

TEST_P(CourseData, FourChoiceQuizzesHaveOneRightBox)
{
    forEach({"Q1", "Q2", "Q4", "Q5"}, [](const json& quiz, int kind) {
        const int answer = quiz.at("slide_answer");
        // Has to precede the indexing by answer - 1. A failed ASSERT leaves just this lambda, so
        // the remaining quizzes are still checked.
        ASSERT_TRUE(answer >= 1 && answer <= 4);
        const QStringList texts = numbered(quiz, "slide_text", 4), pictures = numbered(quiz, "slide_image", 4);
        // A picture quiz that lacks one of its pictures shows stand-ins in all four boxes.
        QStringList boxes = kind == 2 ? pictures : kind == 1 ? texts + pictures : texts;
        EXPECT_FALSE(boxes.contains(""));
        // removeDuplicates returns how many entries it dropped, so 0 means that all boxes differ.
        EXPECT_EQ(boxes.removeDuplicates(), 0);
        // These two kinds need audio. If the right box has text, it must match what is heard; a
        // picture quiz may leave it empty.
        if (kind == 2 || kind == 5) {
            EXPECT_NE(heard(quiz), "");
            EXPECT_TRUE(texts[answer - 1].isEmpty() || hangulOnly(texts[answer - 1]) == heard(quiz));
        }
    });
}

TEST_P(CourseData, SyllableQuizzesCanBeCompletedFromTheirPad)
{
    forEach({"Q3"}, [](const json& quiz, int) {
        QStringList pad;
        for (const json& key : quiz.at("characters")) {
            pad += text(key, "character_text");
            EXPECT_EQ(media::picturedLetter(text(key, "character_image")), pad.last());
        }
        // Answers are pad positions, so a second key with the right letter would count as wrong.
        EXPECT_EQ(QStringList(pad).removeDuplicates(), 0);
        // Answers count from 1, so 3 means pad[2]. A missing or too large answer falls outside the
        // pad and yields "?", which is no Korean letter.
        EXPECT_NE(frameSyllable(quiz, "first", pad.value(quiz.value("slide_answer", 0) - 1, "?")), "");
        if (quiz.contains("slide_second_char1")) {
            EXPECT_NE(frameSyllable(quiz, "second", pad.value(quiz.value("slide_answer_add", 0) - 1, "?")), "");
        }
    });
}

TEST_P(CourseData, WordOrderQuizzesCanBeBuiltFromTheirChips)
{
    forEach({"Q6"}, [](const json& quiz, int) {
        const QString sentence = text(quiz, "slide_desc2").remove(' ');
        // canBuild accepts an empty sentence, so a missing slide_desc2 has to be caught here.
        EXPECT_NE(sentence, "");
        // The chips are spread over three groups of keys, ten in all; absent ones read as empty
        // and are skipped.
        EXPECT_TRUE(canBuild(sentence, numbered(quiz, "slide_text", 4) + numbered(quiz, "slide_image", 4) +
                                           numbered(quiz, "pronounce", 2)));
        // Audio is optional. Where there is some, the sentence may hold nothing but syllables and
        // spaces, since heard() drops the rest.
        EXPECT_TRUE(!quiz.contains("voice_name1") || heard(quiz) == sentence);
    });
}

/// A step of voice pages that shows their Korean on its card and its closing page shows every sentence, in order.
TEST_P(CourseData, AVoiceStepThatShowsItsKoreanShowsAllOfIt)
{
    // Matches a letter of any script but Korean. Digits and punctuation don't count, so "안녕 1!" is
    // a Korean line and "안녕 Hi" is not.
    const QRegularExpression otherScript(R"([^\P{L}가-힣ㄱ-ㅣ])");
    int shown = 0;
    for (const json& level : levels) {
        for (const json& stage : level.at("stages")) {
            for (const json& step : stage.at("steps")) {
                QStringList spoken, korean;
                for (const json& slide : step.at("slides")) {
                    if (slide.at("template") == "1" &&
                        (slide.at("slide_template") == 2 || slide.at("slide_template") == 9))
                        spoken += text(slide, "slide_text1");
                }
                // The raw string splits at a backslash followed by an n, two characters in the
                // data, not at a line break.
                for (const QString& line : text(step, "step_desc").split(R"(\n)")) {
                    if (line.contains(QRegularExpression("[가-힣]")) && !line.contains(otherScript))
                        korean += line;
                }
                // The sizes agree when each slide is a voice page, so mixed steps are left out, as
                // are steps whose card shows no Korean line.
                if (spoken.size() != qsizetype(step.at("slides").size()) || korean.isEmpty())
                    continue;
                // Compared as one run of syllables: where the card breaks its lines is free, but a
                // missing or swapped sentence fails.
                EXPECT_EQ(hangulOnly(korean.join("")), hangulOnly(spoken.join(""))) << "step " << step.at("step_seq");
                ++shown;
            }
        }
    }
    EXPECT_GT(shown, 0);
}

// The last argument ends each test name with the edition, so a failure shows which one is at
// fault.
INSTANTIATE_TEST_SUITE_P(Editions, CourseData, testing::Values("en", "jp", "vn"),
                         [](const auto& edition) { return edition.param; });

} // namespace
