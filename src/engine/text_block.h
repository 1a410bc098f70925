#pragma once

#include <QColor>
#include <QRegularExpression>
#include <QTextLayout>

namespace engine {

struct TextStyle {
    int fontSize = 44;
    bool bold = false;
    /// The distance between baselines, as a multiple of the font size.
    qreal lineHeight = 1.4;
    bool wrap = true;
    Qt::Alignment align = Qt::AlignCenter;
    /// What matches is drawn as a link. Empty for none.
    QString linkPattern{};
    QColor linkColor = Qt::blue;
};

/// The text as far as `length` UTF-16 units, ending in an ellipsis where it is cut. A surrogate pair stays whole.
QString cutToLength(const QString& text, qsizetype length);

/// Plain text, broken into lines of a given width. Markup has no meaning here.
class TextBlock {
public:
    /// More than any screen shows, and laid out in a few tens of milliseconds; a longer text is cut.
    static constexpr qsizetype longestText = 20'000;

    TextBlock(const QString& text, const TextStyle& style, qreal width);

    int lineCount() const { return m_layout.lineCount(); }
    qreal linePitch() const { return m_pitch; }
    qreal height() const { return lineCount() * m_pitch; }
    qreal widestLine() const { return m_widest; }
    /// The text as far as it fits into `lines` lines, ending in an ellipsis.
    QString elided(int lines) const;
    /// The link under this point, or an empty text.
    QString linkAt(QPointF point) const;

    QTextLayout& layout() { return m_layout; }

private:
    void markLinks(const TextStyle& style);

    QTextLayout m_layout;
    qreal m_width;
    qreal m_pitch;
    qreal m_widest = 0;
};

} // namespace engine
