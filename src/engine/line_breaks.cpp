#include "engine/line_breaks.h"

#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr QChar wordJoiner = u'\u2060';

/// ICU's breakers over one text, made once a thread because making one reads its rules and dictionaries. The text
/// must outlive their use.
class Breakers {
public:
    static Breakers* over(const QString& text)
    {
        thread_local std::unique_ptr<Breakers> made = make();
        if (made && !made->setText(text))
            return nullptr;
        return made.get();
    }

    /// Between the phrases of Japanese: ICU's "lw=phrase" keyword of the Japanese locale.
    icu::BreakIterator& phrases() { return *m_phrases; }
    /// Between words, as ICU's dictionaries know them.
    icu::BreakIterator& words() { return *m_words; }

private:
    static std::unique_ptr<Breakers> make()
    {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<Breakers>();
        made->m_phrases.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
        made->m_words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }

    bool setText(const QString& text)
    {
        UErrorCode status = U_ZERO_ERROR;
        UText* view = utext_openUChars(nullptr, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
        m_phrases->setText(view, status); // each keeps a shallow copy of the view
        m_words->setText(view, status);
        utext_close(view);
        return U_SUCCESS(status);
    }

    std::unique_ptr<icu::BreakIterator> m_phrases, m_words;
};

/// Whether ICU could break the text otherwise than the layout's own rules do: only in Japanese and Korean. Other texts
/// then never load ICU's rules and dictionaries, which cost some milliseconds and megabytes.
bool hasJapaneseOrKorean(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        if (c.isSurrogate()) // beyond 16 bits, where rarer kanji lie
            return true;
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
               script == QChar::Script_Hangul;
    });
}

} // namespace

QString keepPhrasesWhole(const QString& text, int lineChars)
{
    if (!hasJapaneseOrKorean(text))
        return text;
    Breakers* icu = Breakers::over(text);
    if (!icu) // without ICU's data the layout's own rules are the best there is
        return text;

    // One walk along the layout's own breaks, beside ICU's phrases: a break inside a phrase gets a joiner.
    QString result;
    result.reserve(text.size() + text.size() / 4);
    qsizetype copied = 0;
    int32_t phraseStart = 0, phraseEnd = icu->phrases().first();
    QTextBoundaryFinder layoutBreaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = layoutBreaks.toNextBoundary(); at > 0 && at < text.size(); at = layoutBreaks.toNextBoundary()) {
        while (phraseEnd < at) {
            phraseStart = phraseEnd;
            phraseEnd = icu->phrases().next();
        }
        if (phraseEnd == at)
            continue;
        if (phraseEnd - phraseStart > lineChars && icu->words().isBoundary(int32_t(at)))
            continue;
        result += QStringView(text).sliced(copied, at - copied);
        result += wordJoiner;
        copied = at;
    }
    result += QStringView(text).sliced(copied);
    return result;
}

} // namespace engine
