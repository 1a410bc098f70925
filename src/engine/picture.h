#pragma once

#include "engine/raster_node.h"

namespace engine {

/// Shows a picture, multiplied by the node's colour. It is decoded only while it is on screen.
///
/// A picture is named in one of three ways:
/// - "icon:NAME": a white glyph of the Material Icons font;
/// - an absolute path: a PNG or JPEG file;
/// - a resource name, looked up in ":/pictures/aliases.txt", then as an SVG file in ":/pictures/" and ":/art/".
class Picture : public RasterNode {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER m_source NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER m_fit NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// An outline around an icon.
    Q_PROPERTY(qreal outlineWidth MEMBER m_outlineWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_outlineColor NOTIFY lookChanged)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    using RasterNode::RasterNode;

    static bool exists(const QString& name);
    /// In the picture's own pixels; empty when it cannot be read.
    static QSize naturalSize(const QString& name);
    /// The names of the built-in drawings.
    static QStringList drawings();
    /// Reads a built-in drawing ahead of its first use, so that the scene that first shows it need not.
    static void prepare(const QString& name);

    /// Shows this picture in place of the template's. When it is empty or cannot be read, the template's shows.
    void setOverride(const QString& name);
    void clearOverride() { setOverride({}); }
    /// The name of the picture that is shown.
    const QString& picture() const { return m_override.isEmpty() ? m_source : m_override; }

protected:
    QByteArray lookKey() const override;
    bool paint(QPainter& painter) override;
    /// A built-in drawing may be painted on another thread.
    QString readyToPaintElsewhere() override;

private:
    /// Rounds and tints what has been drawn.
    void finish(QPainter& painter, const QRectF& drawn) const;
    void drawIcon(QPainter& painter, const QString& glyph) const;
    Qt::AspectRatioMode aspectMode() const;
    QRectF fitted(QSizeF natural) const;
    void tint(QImage& image) const;

    QString m_source, m_override;
    Fit m_fit = Contain;
    qreal m_radius = 0, m_outlineWidth = 0;
    QColor m_outlineColor = Qt::black;
};

} // namespace engine
