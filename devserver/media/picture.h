#pragma once

#include <QImage>
#include <QStringList>

namespace media {

/// Items side by side on a backdrop.
struct Scene {
    QSize size;
    /// A colour ("#RRGGBB"), the name of a drawing, or empty for a transparent picture.
    QString backdrop;
    /// Names of drawings; an item in Hangul is written on a tile instead.
    QStringList items;
};

/// Drawings are the SVG files of the "drawings" search path (QDir::setSearchPaths).
/// Throws std::runtime_error when one is missing.
QImage paintScene(const Scene& scene);

/// One letter in ink on a transparent square, for the keys of a letter pad.
QImage paintLetter(const QString& letter);

} // namespace media
