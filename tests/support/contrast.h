#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace velmora::test {

/// The relative luminance of a colour, 0 for black to 1 for white.
inline double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

/// How far two colours stand apart for the eye, from 1 (the same) to 21 (black on white); text wants 4.5.
inline double contrast(const QColor& one, const QColor& other)
{
    const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
    return (light + 0.05) / (dark + 0.05);
}

} // namespace velmora::test
