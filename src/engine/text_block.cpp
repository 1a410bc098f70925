#include "engine/text_block.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

namespace engine {
namespace {

constexpr QChar wordJoiner = u'\u2060';

/// Kana, the iteration mark and the common kanji.
bool isJapanese(QChar c)
{
    return (c >= u'\u3040' && c <= u'\u30FF') || c == u'\u3005' || (c >= u'\u4E00' && c <= u'\u9FFF');
}

/// What may follow the last word of a paragraph: full stops, commas, closing brackets and blanks.
bool isClosingMark(QChar c)
{
    return c.isSpace() || QStringView(u"。、，．！？」』）〉》】〕…‥.,!?)\"'").contains(c);
}

/// Japanese may break between any two characters, so a paragraph could end on a line of one syllable and its full
/// stop ("…ございま" / "す。"). Joining its last three characters keeps them on one line.
void keepJapaneseEndsTogether(QString& text)
{
    constexpr int together = 3;
    for (qsizetype end = text.size(); end > 0;) {
        const qsizetype start = text.lastIndexOf(QChar(QChar::LineSeparator), end - 1) + 1;
        qsizetype word = end;
        while (word > start && isClosingMark(text[word - 1]))
            --word;
        for (int joined = 1; joined < together && word - 2 >= start; ++joined, --word) {
            if (!isJapanese(text[word - 1]) || !isJapanese(text[word - 2]))
                break;
            text.insert(word - 1, wordJoiner);
        }
        end = start - 1;
    }
}

/// Korean wraps between words, but Unicode's default allows a break after every syllable; a word joiner forbids it.
QString prepared(const QString& text, bool wrap)
{
    const auto isSyllable = [](QChar c) { return c >= u'\uAC00' && c <= u'\uD7A3'; };
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (wrap && isSyllable(c) && !result.isEmpty() && isSyllable(result.back()))
            result += wordJoiner;
        if (c != '\r')
            result += c == '\n' ? QChar(QChar::LineSeparator) : c;
    }
    if (wrap)
        keepJapaneseEndsTogether(result);
    return result;
}

QFont fontOf(const TextStyle& style)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(style.fontSize);
    font.setBold(style.bold);
    return font;
}

} // namespace

TextBlock::TextBlock(const QString& text, const TextStyle& style, qreal width)
    : m_layout(prepared(text, style.wrap), fontOf(style)), m_width(width), m_pitch(style.fontSize * style.lineHeight)
{
    // Puts Latin capitals and Hangul in the middle of their line, whichever font a glyph comes from.
    constexpr qreal baselineBelowCentre = 0.36;

    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    markLinks(style);

    const qreal share = style.align & Qt::AlignLeft ? 0 : style.align & Qt::AlignRight ? 1 : 0.5;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        const qreal baseline = (line.lineNumber() + 0.5) * m_pitch + baselineBelowCentre * style.fontSize;
        line.setPosition({(width - line.naturalTextWidth()) * share, baseline - line.ascent()});
        m_widest = std::max(m_widest, line.naturalTextWidth());
    }
    m_layout.endLayout();
}

void TextBlock::markLinks(const TextStyle& style)
{
    if (style.linkPattern.isEmpty())
        return;
    QTextCharFormat format;
    format.setForeground(style.linkColor);
    format.setFontUnderline(true);
    QList<QTextLayout::FormatRange> links;
    const QString text = m_layout.text();
    for (const QRegularExpressionMatch& match : QRegularExpression(style.linkPattern).globalMatch(text))
        links.append({int(match.capturedStart()), int(match.capturedLength()), format});
    m_layout.setFormats(links);
}

QString TextBlock::elided(int lines) const
{
    constexpr QChar ellipsis = u'\u2026';
    const QTextLine last = m_layout.lineAt(std::clamp(lines, 1, lineCount()) - 1);
    const QString rest = m_layout.text().mid(last.textStart(), last.textLength()).trimmed() + ellipsis;
    return m_layout.text().left(last.textStart()) +
           QFontMetricsF(m_layout.font()).elidedText(rest, Qt::ElideRight, m_width - 1);
}

QString TextBlock::linkAt(QPointF point) const
{
    const int row = int(std::floor(point.y() / m_pitch));
    if (row < 0 || row >= lineCount())
        return {};
    const QTextLine line = m_layout.lineAt(row);
    if (point.x() < line.x() || point.x() > line.x() + line.naturalTextWidth())
        return {};
    const int index = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
    for (const QTextLayout::FormatRange& link : m_layout.formats()) {
        if (index >= link.start && index < link.start + link.length)
            return m_layout.text().mid(link.start, link.length);
    }
    return {};
}

} // namespace engine
