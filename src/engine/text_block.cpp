/*
 * Breaks plain text into lines of fixed pitch and answers questions about the result. The
 * constructor does the layout once: prepared() cuts the text and settles its breaks, markLinks()
 * formats the links, then each line is positioned by hand. elided() and linkAt() read that
 * finished layout, so their indices count in the prepared text, not in the caller's.
 */
#include "engine/text_block.h"

#include "engine/line_breaks.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

namespace engine {
namespace {

/// Line breaks as the text means them, and a text that wraps keeps its phrases and words whole.
QString prepared(const QString& text, const TextStyle& style, qreal width)
{
    QString lines = cutToLength(text, TextBlock::longestText);
    // QTextLayout starts a new line at a line separator but not at a newline character.
    lines.remove(u'\r').replace(u'\n', QChar(QChar::LineSeparator));
    if (!style.wrap)
        return lines;
    // Full-width characters are one font size wide.
    const int lineChars =
        style.fontSize > 0 && width >= style.fontSize ? int(std::min(width / style.fontSize, 1e6)) : 1;
    // Width 440 at font size 44 gives 10 characters; the cap above keeps the conversion to int in
    // range.
    return keepPhrasesWhole(lines, lineChars);
}

QFont fontOf(const TextStyle& style)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(style.fontSize);
    font.setBold(style.bold);
    return font;
}

constexpr QChar ellipsis = u'\u2026';

} // namespace

QString cutToLength(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // The ellipsis takes one unit: ten units cut to 5 keep 4. If the fourth is the first half of a
    // surrogate pair, it goes too.
    const qsizetype kept = std::max<qsizetype>(0, length - 1);
    return text.left(kept > 0 && text[kept - 1].isHighSurrogate() ? kept - 1 : kept) + ellipsis;
}

TextBlock::TextBlock(const QString& text, const TextStyle& style, qreal width)
    : m_layout(prepared(text, style, width), fontOf(style)), m_width(width), m_pitch(style.fontSize * style.lineHeight)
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
        // At size 44 and line height 1.4 the first baseline is 30.8 + 15.84 = 46.64. The pitch
        // ignores the heights of fallback fonts, which lets linkAt() find a row by division.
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
    const QTextLine last = m_layout.lineAt(std::clamp(lines, 1, lineCount()) - 1);
    // Trimming drops the line separator and spaces, so the ellipsis follows the last word
    // directly; elidedText then cuts further only if the line is too wide.
    const QString rest = m_layout.text().mid(last.textStart(), last.textLength()).trimmed() + ellipsis;
    return m_layout.text().left(last.textStart()) +
           QFontMetricsF(m_layout.font()).elidedText(rest, Qt::ElideRight, m_width - 1);
}

QString TextBlock::linkAt(QPointF point) const
{
    // Needs floor, since a plain cast would turn -0.3 into row 0 and let points above the text hit
    // the first line.
    const int row = int(std::floor(point.y() / m_pitch));
    if (row < 0 || row >= lineCount())
        return {};
    const QTextLine line = m_layout.lineAt(row);
    // xToCursor settles on a character even for points beside the line, which would make a link at
    // its end react there.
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
