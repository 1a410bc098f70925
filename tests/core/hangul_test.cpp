/*
 * Takes Hangul syllables apart into letters or numbers and joins them again, over the whole
 * Unicode block and for input that forms no syllable.
 */
#include "core/hangul.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace velmora::CommonUtility;

TEST(Hangul, EverySyllableComesApartAndTogetherAgain)
{
    int count = 0;
    for (char16_t code = UnicodeHangeulBase; code <= UnicodeHangeulLast; ++code, ++count) {
        const QString syllable{QChar(code)};
        const JamoLetters letters = GetChracterFromString(syllable);
        // The final is trimmed because HangulConcate accepts an empty final as none but refuses a
        // blank, as the next test shows.
        ASSERT_EQ(HangulConcate(letters.initial, letters.vowel, letters.final.trimmed()), syllable);
        // Unicode's own tables, as a second opinion on the order of ours.
        ASSERT_EQ((letters.initial + letters.vowel).normalized(QString::NormalizationForm_KD),
                  syllable.normalized(QString::NormalizationForm_D).left(2));
    }
    // 19 initials times 21 vowels times 28 finals, counting "no final" as one, make 11,172. The
    // last syllable therefore has the numbers 18, 20 and 27, each counted from 0.
    EXPECT_EQ(count, 11'172);
    EXPECT_EQ(HangulConcate("ㄷ", "ㅏ", "ㄺ"), "닭");
    EXPECT_EQ(GetChracterNumber("힣"), (JamoNumbers{18, 20, 27}));
}

TEST(Hangul, LettersOutOfPlaceMakeNoSyllable)
{
    const QString cases[][3] = {
        {"ㄱ", "ㅏ", " "}, {"ㅏ", "ㄱ", ""}, {"ㄱ", "ㅏ", "ㄸ"}, {"", "ㅏ", ""}, {"ㄱㄲ", "ㅏ", ""}};
    for (const auto& [initial, vowel, final] : cases)
        EXPECT_EQ(HangulConcate(initial, vowel, final), "");
    EXPECT_EQ(GetChracterNumber("A"), JamoNumbers{});
    EXPECT_EQ(GetChracterFromString("").initial, "");
}

TEST(Hangul, KnowsTheVowelsThatStandUnderTheInitial)
{
    QString byNumber, byLetter;
    for (const QChar vowel : QString("ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ")) {
        if (IsCenterCharacter(GetChracterNumber(HangulConcate("ㅇ", vowel)).vowel))
            byNumber += vowel;
        if (IsMiddleCharacter(vowel))
            byLetter += vowel;
    }
    EXPECT_EQ(byNumber, "ㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢ");
    // The check by letter leaves out ㅚ, which the check by number includes. remove() changes
    // byNumber itself, so this line has to follow the one above.
    EXPECT_EQ(byLetter, byNumber.remove("ㅚ"));
}
