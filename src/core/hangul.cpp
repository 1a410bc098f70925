/*
 * Composes and splits Hangul syllables by arithmetic on their code points. Three tables turn a
 * letter into its number and back, so the order of their letters must match the order in which
 * Unicode lays the syllables out.
 */
#include "core/hangul.h"

namespace velmora::CommonUtility {

namespace {

constexpr QStringView initials = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr QStringView vowels = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr QStringView finals = u" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";
constexpr int vowelCount = 21;
constexpr int finalCount = 28;

int placeIn(QStringView table, const QString& letter)
{
    return letter.size() == 1 ? static_cast<int>(table.indexOf(letter.front())) : -1;
}

bool startsWithSyllable(const QString& text)
{
    return !text.isEmpty() && text.front().unicode() >= UnicodeHangeulBase &&
           text.front().unicode() <= UnicodeHangeulLast;
}

} // namespace

QString HangulConcate(const QString& initial, const QString& vowel, const QString& final)
{
    const JamoNumbers at{placeIn(initials, initial), placeIn(vowels, vowel), placeIn(finals, final)};
    // An unknown letter is -1. A blank final is 0 and refused as well, while an empty one is -1
    // and counts as none.
    if (at.initial < 0 || at.vowel < 0 || (at.final <= 0 && !final.isEmpty()))
        return {};
    // For ㅎ, ㅏ, ㄴ the numbers are 18, 0, 4: (18 * 21 + 0) * 28 + 4 = 10588, which lands on 한.
    return QChar(UnicodeHangeulBase + (at.initial * vowelCount + at.vowel) * finalCount + qMax(at.final, 0));
}

JamoNumbers GetChracterNumber(const QString& syllable)
{
    if (!startsWithSyllable(syllable))
        return {};
    const int offset = syllable.front().unicode() - UnicodeHangeulBase;
    return {offset / finalCount / vowelCount, offset / finalCount % vowelCount, offset % finalCount};
}

JamoLetters GetChracterFromString(const QString& syllable)
{
    if (!startsWithSyllable(syllable))
        return {};
    const JamoNumbers at = GetChracterNumber(syllable);
    return {initials[at.initial], vowels[at.vowel], finals[at.final]};
}

bool IsCenterCharacter(int vowel)
{
    // These vowels stand side by side in the table, from 8 to 19.
    return vowel >= placeIn(vowels, "ㅗ") && vowel <= placeIn(vowels, "ㅢ");
}

bool IsMiddleCharacter(const QString& vowel)
{
    return placeIn(u"ㅗㅛㅜㅠㅡㅟㅙㅞㅘㅢㅝ", vowel) >= 0;
}

} // namespace velmora::CommonUtility
