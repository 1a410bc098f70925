/*
 * Maps between canvas units, window coordinates and the pixels of an assumed screen. The screen is
 * fixed at construction and sets the canvas size through pixelsPerUnit(); the window can change at
 * any time, and fitWindow() then alters the scale of the canvas, not its size.
 */
#include "engine/viewport.h"

#include <QQuickWindow>

#include <cmath>

namespace engine {

Screen Screen::ofSize(QSize size)
{
    constexpr double phoneInches = 6.14, tabletInches = 9.7;
    Screen screen;
    screen.size = size;
    const bool isTablet = size.height() < 1.5 * size.width();
    // 1080 x 2340 counts as a phone: a diagonal of 2577 pixels over 6.14 inches rounds to 420.
    screen.dpi = std::round(std::hypot(size.width(), size.height()) / (isTablet ? tabletInches : phoneInches));
    screen.insets *= screen.isTall() ? size.height() / 2340.0 : 0.0;
    return screen;
}

Viewport::Viewport(QQuickWindow& window, const Screen& screen) : m_window(window), m_screen(screen)
{
    for (Node* layer : {&m_canvas, &m_survivors, &m_overlay}) {
        layer->setSize({width(), height()});
        layer->setParentItem(layer == &m_canvas ? window.contentItem() : &m_canvas);
    }
    connect(&window, &QWindow::widthChanged, this, &Viewport::fitWindow);
    connect(&window, &QWindow::heightChanged, this, &Viewport::fitWindow);
    fitWindow();
}

qreal Viewport::pixelsPerUnit() const
{
    // The tighter side decides: 1536 x 2048 gives 1.067 pixels per unit and a canvas of 1440 x
    // 1920.
    return std::min(m_screen.size.width() / 1080.0, m_screen.size.height() / 1920.0);
}

void Viewport::fitWindow()
{
    // An empty window would give scale 0, which toCanvas() could not invert.
    if (m_window.size().isEmpty())
        return;
    const qreal scale = std::min(m_window.width() / width(), m_window.height() / height());
    m_window.contentItem()->setSize(m_window.size());
    m_canvas.setScale(scale);
    m_canvas.place();
    // Backgrounds bleed past the canvas; that only shows in a window of another shape.
    m_canvas.setClip(m_window.width() > width() * scale + 1 || m_window.height() > height() * scale + 1);
}

QPointF Viewport::toCanvas(QPointF windowPoint) const
{
    const QPointF point = m_canvas.mapFromScene(windowPoint);
    return {point.x() - width() / 2, height() / 2 - point.y()};
}

QPointF Viewport::fromCanvas(QPointF canvasPoint) const
{
    return m_canvas.mapToScene({canvasPoint.x() + width() / 2, height() / 2 - canvasPoint.y()});
}

QPointF Viewport::toScreen(QPointF canvasPoint) const
{
    return (canvasPoint + QPointF(width(), height()) / 2) * pixelsPerUnit();
}

} // namespace engine
