#include "theme/contrast/ContrastChecker.h"

#include "base/Exception.h"
#include "base/Text.h"

namespace vendrel::theme {

namespace {

double inUnitRange(double value, const QString& what)
{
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

bool MatizIntensityHeuristic::verifyContrast(QRgb a, QRgb b) const
{
    constexpr int matizRange = 3600;    // A tenth of the circle, in Qt's hundredths of a degree.
    constexpr int intensityRange = 204; // Four fifths of 255.
    // Qt gives grey the hue -1.
    const auto hueOf = [](QRgb color) { return qRound(std::max(QColor(color).hsvHueF(), 0.0F) * 36000); };
    return std::abs(hueOf(a) - hueOf(b)) > matizRange
        || std::abs(QColor(a).value() - QColor(b).value()) > intensityRange;
}

double ContrastCheckerManager::sum(QRgb a, QRgb b) const
{
    double total = 0;
    for (const auto& checker : m_checkers)
        total += checker->getGoodness(a, b);
    return total / size();
}

void ContrastCheckerManager::setCutoff(double cutoff)
{
    m_cutoff = inUnitRange(cutoff, "Cutoff Score");
}

} // namespace vendrel::theme
