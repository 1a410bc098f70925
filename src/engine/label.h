#pragma once

#include "engine/node.h"
#include "engine/text_block.h"

namespace engine {

/// Plain text in the node's colour.
///
/// A side that the scene does not set follows the text. In a box of fixed size the text wraps first, then shrinks
/// down to `minFontSize`, and is only then cut with an ellipsis.
class Label : public Node {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The id of a fixed text, for whoever translates the scene.
    Q_PROPERTY(QString textId MEMBER m_textId NOTIFY textChanged)
    Q_PROPERTY(int fontSize MEMBER m_fontSize NOTIFY styleChanged)
    Q_PROPERTY(int minFontSize MEMBER m_minFontSize NOTIFY styleChanged)
    Q_PROPERTY(bool bold MEMBER m_bold NOTIFY styleChanged)
    Q_PROPERTY(qreal lineHeight MEMBER m_lineHeight NOTIFY styleChanged)
    Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY styleChanged)
    /// Centred in each direction that is not named.
    Q_PROPERTY(Qt::Alignment align MEMBER m_align NOTIFY styleChanged)
    /// Limits a width that follows the text.
    Q_PROPERTY(qreal maxWidth MEMBER m_maxWidth NOTIFY styleChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);
    ~Label() override;

    static void setDefaultColor(const QColor& color);

    QString text() override { return m_text; }
    void setText(const QString& text) override;
    const QString& textId() const { return m_textId; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    void setAlign(Qt::Alignment align);
    /// A factor on the template's line height.
    void setLineSpacing(qreal factor);

    /// How `text` would be broken at this label's width, with no limit to its height.
    TextBlock measure(const QString& text, int fontSize) const;
    qreal preferredHeight() const { return measure(m_text, m_fontSize).height(); }
    /// Some of the text does not fit and is not shown.
    bool isCut();

    /// Draws what matches `pattern` as a link; a tap on one hands it to `open`.
    void setLinks(const QString& pattern, const QColor& color, std::function<void(const QString&)> open);
    bool hasTapHandler() const override { return m_openLink || Node::hasTapHandler(); }

signals:
    void textChanged();
    void styleChanged();

protected:
    void arrange() override;
    void handleTap(QPointF point) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    TextStyle style(int fontSize) const;
    qreal availableWidth() const;
    QPointF blockOrigin() const;
    void invalidate();

    QString m_text, m_textId, m_linkPattern;
    QColor m_linkColor;
    std::function<void(const QString&)> m_openLink;
    std::unique_ptr<TextBlock> m_block;
    Qt::Alignment m_align = Qt::AlignCenter;
    qreal m_lineHeight = 1.4, m_lineSpacing = 1, m_maxWidth = 20'000;
    int m_fontSize = 44, m_minFontSize = 32;
    bool m_bold = false, m_wrap = true, m_cut = false;
};

} // namespace engine
