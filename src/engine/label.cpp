/*
 * Breaks text into a `TextBlock` and draws that block with Qt's text node. A change of text, style
 * or a fixed side only marks the layout stale; `arrange` rebuilds the block later, on polish or
 * `layoutNow`, and derives the implicit size from it. Painting and link taps then read the same
 * block from the same origin.
 */
#include "engine/label.h"

#include <private/qquicktextnode_p.h>

#include <cmath>

namespace engine {
namespace {

QColor defaultColor = Qt::black;

} // namespace

Label::Label(QQuickItem* parent) : Node(parent)
{
    setFlag(ItemHasContents);
    setColor(defaultColor);
    // MEMBER properties write their fields without a setter, so this signal is what marks the
    // layout stale for them.
    connect(this, &Label::styleChanged, this, &Label::invalidate);
    invalidate();
}

Label::~Label() = default;

void Label::setDefaultColor(const QColor& color)
{
    // Read only in the constructor: labels that already exist keep their colour.
    defaultColor = color;
}

void Label::setText(const QString& text)
{
    if (std::exchange(m_text, text) == text)
        return;
    invalidate();
    emit textChanged();
}

void Label::setFontSize(int size)
{
    m_fontSize = size;
    emit styleChanged();
}

void Label::setAlign(Qt::Alignment align)
{
    m_align = align;
    emit styleChanged();
}

void Label::setLineSpacing(qreal factor)
{
    m_lineSpacing = factor;
    invalidate();
}

void Label::setLinks(const QString& pattern, const QColor& color, std::function<void(const QString&)> open)
{
    m_linkPattern = pattern;
    m_linkColor = color;
    m_openLink = std::move(open);
    invalidate();
}

TextStyle Label::style(int fontSize) const
{
    return {fontSize, m_bold, m_lineHeight * m_lineSpacing, m_wrap, m_align, m_linkPattern, m_linkColor};
}

qreal Label::availableWidth() const
{
    return widthValid() ? width() : m_maxWidth;
}

TextBlock Label::measure(const QString& text, int fontSize) const
{
    return {text, style(fontSize), availableWidth()};
}

bool Label::isCut()
{
    layoutNow();
    return m_cut;
}

void Label::invalidate()
{
    requestArrange();
    update();
}

void Label::arrange()
{
    const qreal room = availableWidth();
    m_block.reset();
    m_cut = false;
    if (m_text.isEmpty() || room <= 0) {
        setImplicitSize(0, 0);
        return;
    }

    const auto linesThatFit = [&] {
        constexpr qreal leading = 0.25; // the air above the first and below the last line may stick out
        // At a line pitch of 40, a height of 110 gives int(2.75 + 0.25) = 3 lines, a height of 100
        // only 2. A height that follows the text sets no limit.
        return heightValid() ? std::max(1, int(height() / m_block->linePitch() + leading)) : m_block->lineCount();
    };
    const auto fits = [&] { return m_block->lineCount() <= linesThatFit() && m_block->widestLine() <= room + 1; };
    int size = m_fontSize;
    m_block = std::make_unique<TextBlock>(m_text, style(size), room);
    while (!fits() && size > m_minFontSize) {
        // Steps of a sixteenth, at least 2: 64 goes to 60, then 57. The outer max makes the last
        // try exactly `m_minFontSize`.
        size = std::max(m_minFontSize, size - std::max(2, size / 16));
        m_block = std::make_unique<TextBlock>(m_text, style(size), room);
    }
    if (!fits()) {
        m_cut = true;
        // `elided` works on the block of the last size tried, which is replaced only after the new
        // one is built.
        m_block = std::make_unique<TextBlock>(m_block->elided(linesThatFit()), style(size), room);
    }
    setImplicitSize(std::ceil(m_block->widestLine()), std::ceil(m_block->height()));
    update();
}

QPointF Label::blockOrigin() const
{
    const qreal across = m_align & Qt::AlignLeft ? 0 : m_align & Qt::AlignRight ? 1 : 0.5;
    const qreal down = m_align & Qt::AlignTop ? 0 : m_align & Qt::AlignBottom ? 1 : 0.5;
    // Without a set width the block is laid out `m_maxWidth` wide. Centred in a label 100 wide, it
    // starts at (100 - 20000) * 0.5 = -9950, which puts both middles at 50.
    return {(width() - availableWidth()) * across, (height() - m_block->height()) * down};
}

void Label::handleTap(QPointF point)
{
    const QString link = m_block && m_openLink ? m_block->linkAt(point - blockOrigin()) : QString();
    if (link.isEmpty())
        Node::handleTap(point);
    else
        m_openLink(link);
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    // Sides that follow the text are left out, since `arrange` changes them itself and would
    // otherwise request itself again.
    if ((widthValid() && now.width() != before.width()) || (heightValid() && now.height() != before.height()))
        invalidate();
}

QSGNode* Label::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/)
{
    if (!isDrawn() || !m_block) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<QQuickTextNode*>(old) : new QQuickTextNode(this);
    // The node is reused between frames, so the old glyphs must go before the new layout is added.
    node->deleteContent();
    node->addTextLayout(blockOrigin(), &m_block->layout(), color());
    return node;
}

} // namespace engine
