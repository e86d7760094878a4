#pragma once

#include <QColor>

#include <algorithm>

/// The measures of the W3C colour-visibility test. Alpha plays no part.
namespace vendrel::theme::contrast {

inline constexpr int minColourDifference = 500;
inline constexpr int minBrightnessDifference = 125;

/// 0 to 255.
[[nodiscard]] inline double getBrightness(QRgb color)
{
    return (299 * qRed(color) + 587 * qGreen(color) + 114 * qBlue(color)) / 1000.0;
}

[[nodiscard]] inline double getBrightnessDiff(QRgb a, QRgb b)
{
    return std::abs(getBrightness(a) - getBrightness(b));
}

/// 0 to 765.
[[nodiscard]] inline int getColourDifference(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

/// By how much the pair falls short of the test: 0 when it passes, 1 for equal colours.
[[nodiscard]] inline double getConflictScore(QRgb fore, QRgb back)
{
    return std::max({double(minColourDifference - getColourDifference(fore, back)) / minColourDifference,
                     (minBrightnessDifference - getBrightnessDiff(fore, back)) / minBrightnessDifference,
                     0.0});
}

[[nodiscard]] inline bool isBrightness(QRgb a, QRgb b)
{
    return getBrightnessDiff(a, b) > minBrightnessDifference;
}

[[nodiscard]] inline bool isColourDifference(QRgb a, QRgb b, int threshold = minColourDifference)
{
    return getColourDifference(a, b) > threshold;
}

/// The whole W3C test.
[[nodiscard]] inline bool isContrastCheckerTeste(QRgb a, QRgb b)
{
    return isBrightness(a, b) && isColourDifference(a, b);
}

/// Whether some channel differs in its top two bits.
[[nodiscard]] inline bool isContrastChecker(QRgb a, QRgb b)
{
    return ((a ^ b) & 0xC0C0C0) != 0;
}

} // namespace vendrel::theme::contrast
