/*
 * Turns romanised file names into Hangul by looking spellings up in three tables, one for each
 * place of a syllable. spokenText splits a name into words and syllables, syllableSpelt cuts a
 * syllable into its parts, and composeSyllable computes the character. A spelling that fits
 * nowhere gives an empty string, not an exception.
 */
#include "spelling.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace media {
namespace {

/// The letters that can fill one place of a syllable, in Unicode order, and how file names spell them.
struct Place {
    // The two lists match by index, and the index also enters the syllable arithmetic, so order
    // and length must stay in step.
    QStringList letters;
    QStringList spellings;

    Place(const QString& letterList, const QString& spellingList)
        : letters(letterList.split(',')), spellings(spellingList.split(','))
    {
    }

    QString letterSpelt(const QString& spelling) const
    {
        // The "?" is in no table and makes composeSyllable fail; an empty string would pass as a
        // missing final.
        return letters.value(spellings.indexOf(spelling), QStringLiteral("?"));
    }
};

const Place initials("ㄱ,ㄲ,ㄴ,ㄷ,ㄸ,ㄹ,ㅁ,ㅂ,ㅃ,ㅅ,ㅆ,ㅇ,ㅈ,ㅉ,ㅊ,ㅋ,ㅌ,ㅍ,ㅎ",
                     "g,kk,n,d,tt,r,m,b,pp,s,ss,,j,jj,ch,k,t,p,h");
const Place vowels("ㅏ,ㅐ,ㅑ,ㅒ,ㅓ,ㅔ,ㅕ,ㅖ,ㅗ,ㅘ,ㅙ,ㅚ,ㅛ,ㅜ,ㅝ,ㅞ,ㅟ,ㅠ,ㅡ,ㅢ,ㅣ",
                   "a,ae,ya,yae,eo,e,yeo,ye,o,wa,wae,oe,yo,u,wo,we,wi,yu,eu,ui,i");
const Place finals(",ㄱ,ㄲ,ㄳ,ㄴ,ㄵ,ㄶ,ㄷ,ㄹ,ㄺ,ㄻ,ㄼ,ㄽ,ㄾ,ㄿ,ㅀ,ㅁ,ㅂ,ㅄ,ㅅ,ㅆ,ㅇ,ㅈ,ㅊ,ㅋ,ㅌ,ㅍ,ㅎ",
                   ",g,kk,gs,n,nj,nh,d,l,lg,lm,lb,ls,lt,lp,lh,m,b,bs,s,ss,ng,j,ch,k,t,p,h");

QString syllableSpelt(const QString& spelling)
{
    // When nothing matches, the captures are empty, and no vowel has an empty spelling, so the
    // result is empty too.
    static const QRegularExpression places("^([^aeiouwy]*)([aeiouwy]+)([^aeiouwy]*)$");
    const auto match = places.match(spelling);
    return composeSyllable(initials.letterSpelt(match.captured(1)), vowels.letterSpelt(match.captured(2)),
                           finals.letterSpelt(match.captured(3)));
}

} // namespace

QString composeSyllable(const QString& initial, const QString& vowel, const QString& last)
{
    int offset = 0;
    for (const auto& [place, letter] : {std::pair{&initials, initial}, {&vowels, vowel}, {&finals, last}}) {
        const auto index = place->letters.indexOf(letter);
        if (index < 0)
            return {};
        // For 물 the indexes are 6, 13 and 8: (6 * 21 + 13) * 28 + 8 = 3900 places after 가.
        offset = static_cast<int>(offset * place->letters.size() + index);
    }
    return QChar(u'가' + offset);
}

QString spokenText(const QString& fileName)
{
    QStringList words;
    for (const QString& spelt : QFileInfo(fileName).baseName().split('_')) {
        QString word;
        for (const QString& spelling : spelt.split('-')) {
            const QString syllable = syllableSpelt(spelling);
            if (syllable.isEmpty())
                return {};
            word += syllable;
        }
        words += word;
    }
    return words.join(' ');
}

QString picturedLetter(const QString& fileName)
{
    const QString spelling = QFileInfo(fileName).baseName();
    // Finals come last and add what the initials lack, such as "ng" or "lg".
    for (const Place* place : {&vowels, &initials, &finals}) {
        if (place->spellings.contains(spelling))
            return place->letterSpelt(spelling);
    }
    return {};
}

} // namespace media
