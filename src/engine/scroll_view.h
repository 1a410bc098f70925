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

    /// What may bring a node into view or take it out: a move by so many canvas units, or any other change of layout.
    static void noteMove(qreal distance) { s_moved += distance; }
    static void noteLayoutChange() { ++s_layoutChanges; }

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
    void markOutOfViewIfMoved();

    QQuickFlickable* m_flickable;
    QPointer<Node> m_content;
    std::pair<QSizeF, QSizeF> m_fitted; // size and range
    bool m_horizontal = false, m_vertical = true;

    static inline qreal s_moved = 0;
    static inline quint64 s_layoutChanges = 0;
    /// What held when the content was last marked: the moves and changes so far, and the content's top and height.
    struct Marked {
        qreal moved = -1;
        quint64 layoutChanges = 0;
        qreal top = 0, height = -1;
    } m_marked;
};

} // namespace engine
