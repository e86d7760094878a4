/*
 * Holds the pass-or-fail rules of two heuristics and the manager that averages the goodness of its
 * three checkers. A checker contributes its good weight when the pair passes and its negated bad
 * weight when it fails. Weights and cutoff go through one range check before they are stored, so a
 * rejected value leaves the old one in place.
 */
#include "theme/contrast/ContrastChecker.h"

#include "base/Exception.h"
#include "base/Text.h"

namespace vendrel::theme {

namespace {

double inUnitRange(double value, const QString& what)
{
    // Written so that NaN, which fails every comparison, is rejected too.
    if (std::abs(value) <= 1.0)
        return value;
    throw base::IllegalArgumentException("Invalid " + what + " [" + base::decimalText(value)
                                         + "] is not in the range [-1.0 ... 1.0]");
}

} // namespace

void ContrastChecker::setGoodWeight(double weight)
{
    m_goodWeight = inUnitRange(weight, "weight");
}

void ContrastChecker::setBadWeight(double weight)
{
    m_badWeight = inUnitRange(weight, "weight");
}

bool HPHeuristic::verifyContrast(QRgb a, QRgb b) const
{
    constexpr int colorDifferenceRange = 400;
    return contrast::isColourDifference(a, b, colorDifferenceRange) && contrast::isBrightness(a, b);
}

namespace {

/// A hue of the HSB model as the exact fraction `turns` / `of` of the colour circle; grey has hue 0.
struct Hue {
    int turns;
    int of;
};

Hue hueOf(QRgb color)
{
    const int red = qRed(color), green = qGreen(color), blue = qBlue(color);
    const int high = std::max({red, green, blue});
    const int spread = high - std::min({red, green, blue});
    if (spread == 0)
        return {0, 1};
    int turns = 0;
    if (red == high)
        turns = green - blue;
    else if (green == high)
        turns = 2 * spread + blue - red;
    else
        turns = 4 * spread + red - green;
    // Differences just below red come out negative and are moved up by a full circle: (255, 0,
    // 128) gives -128, then 1402 of 1530.
    return {turns < 0 ? turns + 6 * spread : turns, 6 * spread};
}

} // namespace

bool MatizIntensityHeuristic::verifyContrast(QRgb a, QRgb b) const
{
    constexpr int intensityRange = 204; // Four fifths of 255.
    // Hues differ by more than a tenth of the circle, compared without rounding.
    const Hue first = hueOf(a), second = hueOf(b);
    // The tenth is multiplied out with both denominators. Red, 0 of 1530, and yellow, 255 of 1530,
    // give 3901500 against 2340900 and so differ.
    const bool otherHue =
        10 * std::abs(first.turns * second.of - second.turns * first.of) > first.of * second.of;
    return otherHue || std::abs(QColor(a).value() - QColor(b).value()) > intensityRange;
}

double ContrastCheckerManager::sum(QRgb a, QRgb b) const
{
    double total = 0;
    for (const auto& checker : m_checkers)
        total += checker->getGoodness(a, b);
    // With the initial weights this runs from about -0.64, all failing, to about 0.88, all
    // passing.
    return total / size();
}

void ContrastCheckerManager::setCutoff(double cutoff)
{
    m_cutoff = inUnitRange(cutoff, "Cutoff Score");
}

} // namespace vendrel::theme
