#pragma once

#include <QColor>
#include <QObject>

namespace velmora {

// One line gives C++ `Theme::blue` and QML `Theme.blue`.
#define THEME_VALUE(type, name, value)                                                                                 \
    Q_PROPERTY(type name MEMBER name CONSTANT)                                                                         \
public:                                                                                                                \
    static constexpr type name = value;
#define THEME_COLOR(name, rgb) THEME_VALUE(QColor, name, QColor((rgb) >> 16, ((rgb) >> 8) & 0xFF, (rgb)&0xFF))
#define THEME_SIZE(name, units) THEME_VALUE(int, name, units)

/// Every colour and recurring size of the app, in canvas units.
class Theme : public QObject {
    Q_OBJECT

    THEME_COLOR(blue, 0x0858CA)
    THEME_COLOR(bluePressed, 0x063F94)
    THEME_COLOR(blueTint, 0xE4EEFF)
    THEME_COLOR(night, 0x12306E)
    THEME_COLOR(activeTab, 0x0047DB)
    THEME_COLOR(inactiveTab, 0x4A4A4A)
    THEME_COLOR(orange, 0xFF7801)
    THEME_COLOR(amber, 0xFFA90D)
    THEME_COLOR(amberTint, 0xFFF1CF)
    THEME_COLOR(violet, 0x3B32B5)
    THEME_COLOR(violetTint, 0xECE9FF)
    THEME_COLOR(success, 0x0A7A4F)
    THEME_COLOR(successTint, 0xDFF6EA)
    THEME_COLOR(red, 0xBF1616)
    THEME_COLOR(redTint, 0xFDE9E7)
    THEME_COLOR(ink, 0x17224A)
    THEME_COLOR(softInk, 0x566080)
    THEME_COLOR(slate, 0x8792A7)
    THEME_COLOR(grey, 0xC3C3C3)
    THEME_COLOR(white, 0xFFFFFF)
    THEME_COLOR(page, 0xF3F6FC)
    THEME_COLOR(line, 0xDFE5F1)
    THEME_COLOR(sky, 0xBFE2FF)
    THEME_COLOR(skyLow, 0xEEF7FF)
    THEME_COLOR(grass, 0xE2F5E1)
    THEME_COLOR(road, 0xFFF8EA)
    THEME_COLOR(stamp, 0xDCE8FB)
    THEME_COLOR(cream, 0xF8F8DC)
    THEME_COLOR(creamEdge, 0xD9CF9A)
    THEME_COLOR(used, 0xC8C8C8)
    THEME_VALUE(QColor, shadow, QColor(0x17, 0x22, 0x4A, 18))
    THEME_VALUE(QColor, dim, QColor(0x0B, 0x14, 0x30, 184))
    THEME_VALUE(QColor, clear, QColor(0, 0, 0, 0))

    THEME_SIZE(korean, 108)
    /// Single letters being taught, as in a row of consonants.
    THEME_SIZE(letter, 112)
    THEME_SIZE(display, 80)
    THEME_SIZE(title, 60)
    THEME_SIZE(heading, 52)
    THEME_SIZE(button, 46)
    THEME_SIZE(body, 44)
    THEME_SIZE(label, 36)
    THEME_SIZE(caption, 32)

    THEME_SIZE(pictureRadius, 28)
    THEME_SIZE(chipRadius, 36)
    THEME_SIZE(cardRadius, 44)
    THEME_SIZE(sheetRadius, 56)
    THEME_SIZE(popupRadius, 64)
    THEME_SIZE(pill, 9999)

    /// How far backgrounds reach past the 1080 x 1920 frame; enough for any screen.
    THEME_SIZE(bleed, 600)
    /// The x at which a hidden panel waits.
    THEME_SIZE(parked, -300000)

public:
    /// The colour of text and icons on this fill.
    Q_INVOKABLE static QColor inkOn(const QColor& fill);
    /// What lies under a button of this fill: a glow for a solid one, a shadow for a white one, else nothing.
    Q_INVOKABLE static QColor glowOf(const QColor& fill);

    /// Makes `Theme` known to QML and its fonts and ink the default. Once, before the first scene.
    static void install(const char* qmlModule);
};

#undef THEME_SIZE
#undef THEME_COLOR
#undef THEME_VALUE

} // namespace velmora
