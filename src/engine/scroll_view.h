#pragma once

#include "engine/node.h"

class QQuickFlickable;

namespace engine {

/// Scrolls its first child, the content, and clips it. Further children (a scrollbar) stay in place.
class ScrollView : public Node {
    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER m_horizontal)
    Q_PROPERTY(bool vertical MEMBER m_vertical)
    /// For scrollbars: the share of the content's height that shows, and the share that lies above it.
    Q_PROPERTY(qreal shownShare READ shownShare NOTIFY scrolled)
    Q_PROPERTY(qreal passedShare READ passedShare NOTIFY scrolled)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);

    Node& content() const { return *m_content; }
    bool scrollsHorizontally() const { return m_horizontal; }
    bool scrollsVertically() const { return m_vertical; }

    /// (0, 0) is the lower left end of the content, (1, 1) the upper right.
    QPointF normalizedPosition() const;
    void setNormalizedPosition(QPointF position);
    void scrollToTop();
    /// Scrolls no further than needed to show a node of the content.
    void reveal(const Node& node);

    bool isDragging() const;
    bool isCoasting() const;
    qreal shownShare() const;
    qreal passedShare() const;

signals:
    void scrolled();

protected:
    void componentComplete() override;
    void childLayoutChanged() override { fitContent(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSizeF range() const;
    void scrollTo(QPointF offset);
    void fitContent();
    void markOutOfView(Node& parent, qreal parentTop);

    QQuickFlickable* m_flickable;
    QPointer<Node> m_content;
    std::pair<QSizeF, QSizeF> m_fitted; // size and range
    bool m_horizontal = false, m_vertical = true;
};

} // namespace engine
