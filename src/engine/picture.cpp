#include "engine/picture.h"

#include "engine/photos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <span>

namespace engine {
namespace {

constexpr QStringView iconPrefix = u"icon:";

QHash<QString, QString> readAliases()
{
    QHash<QString, QString> aliases;
    QFile file(":/pictures/aliases.txt");
    if (!file.open(QIODevice::ReadOnly))
        return aliases;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (!line.startsWith('#') && line.contains('='))
            aliases.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return aliases;
}

/// An icon name or the path of a file; empty when there is no such picture.
QString resolve(const QString& name)
{
    static const QHash<QString, QString> aliases = readAliases();
    if (const auto alias = aliases.constFind(name); alias != aliases.cend())
        return resolve(*alias);
    if (name.startsWith(iconPrefix))
        return name;
    if (QDir::isAbsolutePath(name))
        return QFile::exists(name) ? name : QString();
    for (const char* folder : {":/pictures/", ":/art/"}) {
        if (QString path = folder + name + ".svg"; QFile::exists(path))
            return path;
    }
    return {};
}

/// Only built-in pictures are drawn as SVG; a file from outside is never more than pixels, of the two formats that
/// Photos reads.
bool isVector(const QString& path)
{
    return path.startsWith(':');
}

/// A scene draws the same few drawings at many sizes; each is read once. They are built in, so they never change, and
/// they are few, so all are kept. Only the scene graph's thread reads one in; other threads may render one read in.
QSvgRenderer& drawing(const QString& path)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> parsed;
    if (const auto found = parsed.constFind(path); found != parsed.cend())
        return **found;
    return **parsed.insert(path, std::make_shared<QSvgRenderer>(path));
}

} // namespace

bool Picture::exists(const QString& name)
{
    return !resolve(name).isEmpty();
}

QSize Picture::naturalSize(const QString& name)
{
    constexpr int iconSide = 56;
    const QString path = resolve(name);
    if (path.isEmpty())
        return {};
    if (path.startsWith(iconPrefix))
        return {iconSide, iconSide};
    if (isVector(path))
        return drawing(path).defaultSize();
    return Photos::size(path);
}

QStringList Picture::drawings()
{
    QStringList names;
    for (const QString folder : {":/pictures/", ":/art/"}) {
        for (QDirIterator file(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            names << file.next().mid(folder.size()).chopped(4);
    }
    return names;
}

void Picture::prepare(const QString& name)
{
    if (const QString path = resolve(name); isVector(path))
        drawing(path);
}

void Picture::setOverride(const QString& name)
{
    m_override = !name.isEmpty() && exists(name) ? name : QString();
    emit lookChanged();
}

QByteArray Picture::lookKey() const
{
    if (picture().isEmpty())
        return {};
    return (m_override + '|' + m_source).toUtf8() +
           keyOf(color().rgba(), m_fit, m_radius, m_outlineWidth, m_outlineColor.rgba());
}

QString Picture::readyToPaintElsewhere()
{
    for (const QString& name : {m_override, m_source}) {
        const QString file = name.isEmpty() ? QString() : resolve(name);
        if (file.isEmpty())
            continue;
        if (file.startsWith(iconPrefix) || !isVector(file))
            return {}; // the icon font, a photo
        drawing(file);
        return file;
    }
    return {};
}

bool Picture::paint(QPainter& painter)
{
    for (const QString& name : {m_override, m_source}) {
        const QString file = name.isEmpty() ? QString() : resolve(name);
        if (file.isEmpty())
            continue;
        if (file.startsWith(iconPrefix)) {
            drawIcon(painter, file.mid(iconPrefix.size()));
            return true;
        }
        if (isVector(file)) {
            QSvgRenderer& svg = drawing(file);
            const QRectF target = fitted(svg.viewBoxF().size());
            svg.render(&painter, target);
            finish(painter, target);
            return true;
        }
        const QSize pixels(painter.device()->width(), painter.device()->height());
        const std::optional<QImage> photo = Photos::get({file, pixels, aspectMode()}, *this, [this] { update(); });
        if (!photo)
            return false;
        if (!photo->isNull()) {
            painter.drawImage(fitted(photo->size()), *photo);
            finish(painter, fitted(photo->size()));
            return true;
        }
    }
    if (!m_source.isEmpty())
        qWarning("%s names the unknown picture \"%s\"", qUtf8Printable(path()), qUtf8Printable(m_source));
    return true;
}

Qt::AspectRatioMode Picture::aspectMode() const
{
    return m_fit == Contain ? Qt::KeepAspectRatio
           : m_fit == Cover ? Qt::KeepAspectRatioByExpanding
                            : Qt::IgnoreAspectRatio;
}

QRectF Picture::fitted(QSizeF natural) const
{
    QRectF rect({}, natural.scaled(size(), aspectMode()));
    rect.moveCenter(boundingRect().center());
    return rect;
}

void Picture::finish(QPainter& painter, const QRectF& drawn) const
{
    if (m_radius > 0) {
        const QRectF shown = drawn & boundingRect();
        const qreal radius = std::min({m_radius, shown.width() / 2, shown.height() / 2});
        QPainterPath corners;
        corners.addRect(boundingRect().adjusted(-8, -8, 8, 8));
        corners.addRoundedRect(shown, radius, radius);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    }
    if (color() != Qt::white)
        tint(*static_cast<QImage*>(painter.device()));
}

void Picture::tint(QImage& image) const
{
    const QRgb factor = qPremultiply(color().rgba());
    const auto times = [](int a, int b) { return a * b / 255; };
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, size_t(image.sizeInBytes()) / sizeof(QRgb))) {
        if (pixel == 0)
            continue; // stays clear
        pixel = qRgba(times(qRed(pixel), qRed(factor)), times(qGreen(pixel), qGreen(factor)),
                      times(qBlue(pixel), qBlue(factor)), times(qAlpha(pixel), qAlpha(factor)));
    }
}

void Picture::drawIcon(QPainter& painter, const QString& glyph) const
{
    // The system may offer the font packed as WOFF2 too, and unpacking that costs a good part of the start. Where
    // the plain file is missing, the system's choice stands.
    [[maybe_unused]] static const int plainFile = QFontDatabase::addApplicationFont(
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    // The font turns a glyph's name into the glyph by ligature. Every glyph fills the em square above the baseline.
    constexpr int em = 96;
    QFont font("Material Icons");
    font.setPixelSize(em);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath shape;
    shape.addText(0, em, font, glyph);
    if (shape.boundingRect().width() > 1.1 * em || shape.isEmpty())
        qWarning("%s names the unknown icon \"%s\"", qUtf8Printable(path()), qUtf8Printable(glyph));

    const QRectF target = fitted({em, em});
    shape =
        QTransform::fromTranslate(target.x(), target.y()).scale(target.width() / em, target.height() / em).map(shape);
    if (m_outlineWidth > 0)
        painter.strokePath(shape, QPen(m_outlineColor, 2 * m_outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, color());
}

} // namespace engine
