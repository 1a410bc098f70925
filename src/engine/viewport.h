#pragma once

#include "engine/node.h"

#include <QMargins>

class QQuickWindow;

namespace engine {

/// The display of the phone that the app believes it runs on, in its own pixels.
struct Screen {
    QSize size{1080, 2340};
    double dpi = 420;
    /// What a notch and a gesture bar take away from the safe area.
    QMargins insets{0, 48, 0, 42};

    /// A typical phone or tablet of this size.
    static Screen ofSize(QSize size);
    int safeHeight() const { return size.shrunkBy(insets).height(); }
    /// At least twice as high as wide.
    bool isTall() const { return size.height() >= 2 * size.width(); }
};

/// Shows the canvas, scaled to fit, in a window. The canvas is 1080 x 1920 units, and more in one direction on a
/// taller or wider screen. QML knows this object as `Viewport`.
class Viewport : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal width READ width CONSTANT)
    Q_PROPERTY(qreal height READ height CONSTANT)
    Q_PROPERTY(qreal topInset READ topInset CONSTANT)
    Q_PROPERTY(qreal bottomInset READ bottomInset CONSTANT)
    Q_PROPERTY(QQuickItem* overlay READ overlay CONSTANT)

public:
    Viewport(QQuickWindow& window, const Screen& screen);

    const Screen& screen() const { return m_screen; }
    qreal pixelsPerUnit() const;
    qreal width() const { return m_screen.size.width() / pixelsPerUnit(); }
    qreal height() const { return m_screen.size.height() / pixelsPerUnit(); }
    qreal topInset() const { return m_screen.insets.top() / pixelsPerUnit(); }
    qreal bottomInset() const { return m_screen.insets.bottom() / pixelsPerUnit(); }

    /// The root of all nodes. Its children, back to front: the survivors, the active scene, the overlay.
    Node& canvas() { return m_canvas; }
    Node& survivors() { return m_survivors; }
    Node* overlay() { return &m_overlay; }

    /// Window coordinates to canvas units: origin at the centre, y up.
    QPointF toCanvas(QPointF windowPoint) const;
    QPointF fromCanvas(QPointF canvasPoint) const;
    /// Canvas units to screen pixels: origin at the lower left, y up.
    QPointF toScreen(QPointF canvasPoint) const;

private:
    void fitWindow();

    QQuickWindow& m_window;
    Screen m_screen;
    Node m_canvas, m_survivors, m_overlay;
};

} // namespace engine
