#pragma once

#include <QString>

/// Hangul syllables and the compatibility jamo they are made of.
namespace velmora::CommonUtility {

inline constexpr char16_t UnicodeHangeulBase = 0xAC00;
inline constexpr char16_t UnicodeHangeulLast = 0xD7A3;

/// Places in the tables of the 19 initials, 21 vowels and 28 finals (final 0 is "none").
struct JamoNumbers {
    int initial = 0;
    int vowel = 0;
    int final = 0;
    bool operator==(const JamoNumbers&) const = default;
};

/// The letters of a syllable; the final is a blank when there is none.
struct JamoLetters {
    QString initial;
    QString vowel;
    QString final;
};

/// The syllable of these letters, or "" when one of them cannot stand in its place. `final` may be "".
QString HangulConcate(const QString& initial, const QString& vowel, const QString& final = {});

/// Takes the first character of `syllable` apart; all zero when it is not a Hangul syllable.
JamoNumbers GetChracterNumber(const QString& syllable);
/// The same as letters; all empty when it is not a Hangul syllable.
JamoLetters GetChracterFromString(const QString& syllable);

/// True for the numbers of the vowels written under the initial, alone or in a compound.
bool IsCenterCharacter(int vowel);
/// True for those vowels as letters, except ㅚ.
bool IsMiddleCharacter(const QString& vowel);

} // namespace velmora::CommonUtility
