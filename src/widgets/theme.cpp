/*
 * Picks ink and glow for a fill and sets the app-wide defaults. C++ and QML can ask the same
 * static functions, so both get the same colours.
 */
#include "widgets/theme.h"

#include "core/edition.h"
#include "engine/label.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace velmora {

QColor Theme::inkOn(const QColor& fill)
{
    static const QHash<QRgb, QColor> pairs{
        {blueTint.rgb(), blue}, {violetTint.rgb(), violet}, {successTint.rgb(), success},
        {redTint.rgb(), red},   {grey.rgb(), inactiveTab},  {used.rgb(), inactiveTab},
    };
    constexpr int lightestFillForWhiteInk = 125;
    // A listed tint wins over the brightness rule. Without a pair, blue has a grey value of 78 and
    // gets white, while amber has 174 and gets ink. `clear` is black underneath, so alpha is
    // tested too.
    return pairs.value(fill.rgb(), fill.alpha() == 0 || qGray(fill.rgb()) > lightestFillForWhiteInk ? ink : white);
}

QColor Theme::glowOf(const QColor& fill)
{
    constexpr int glowAlpha = 56;
    if (fill == white)
        return shadow;
    const bool solid = fill.alpha() == 255 && fill.hsvSaturationF() > 0.5;
    return solid ? QColor(fill.red(), fill.green(), fill.blue(), glowAlpha) : clear;
}

void Theme::install(const char* qmlModule)
{
    [[maybe_unused]] static const int type =
        qmlRegisterSingletonType<Theme>(qmlModule, 1, 0, "Theme", [](QQmlEngine*, QJSEngine*) { return new Theme; });

    // With the Korean font first, kanji would take their Korean shapes.
    QFont font;
    font.setFamilies(
        {"Noto Sans", AppConst::isJapanese() ? "Noto Sans CJK JP" : "Noto Sans CJK KR", "Noto Color Emoji"});
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    engine::Label::setDefaultColor(ink);
}

} // namespace velmora
