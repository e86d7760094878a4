#pragma once

#include "theme/contrast/ContrastMeasures.h"

#include <array>
#include <memory>

namespace vendrel::theme {

/// A pass-or-fail test of two colours, with what passing is worth and failing costs.
class ContrastChecker {
public:
    virtual ~ContrastChecker() = default;

    [[nodiscard]] const QString& getName() const { return m_name; }
    [[nodiscard]] virtual bool verifyContrast(QRgb a, QRgb b) const = 0;
    [[nodiscard]] double getGoodness(QRgb a, QRgb b) const
    {
        return verifyContrast(a, b) ? m_goodWeight : -m_badWeight;
    }

    [[nodiscard]] double getGoodWeight() const { return m_goodWeight; }
    [[nodiscard]] double getBadWeight() const { return m_badWeight; }

    // A weight outside -1 to 1 throws IllegalArgumentException.
    void setGoodWeight(double weight);
    void setBadWeight(double weight);

protected:
    ContrastChecker(QString name, double goodWeight, double badWeight)
        : m_name(std::move(name)), m_goodWeight(goodWeight), m_badWeight(badWeight)
    {
    }

private:
    QString m_name;
    double m_goodWeight;
    double m_badWeight;
};

class W3CHeuristic : public ContrastChecker {
public:
    static constexpr const char* NAME = "W3C";
    W3CHeuristic() : ContrastChecker(NAME, 1.0, 0.6) {}
    [[nodiscard]] bool verifyContrast(QRgb a, QRgb b) const override
    {
        return contrast::isContrastCheckerTeste(a, b);
    }
};

class HPHeuristic : public ContrastChecker {
public:
    static constexpr const char* NAME = "Hewlett Packard";
    HPHeuristic() : ContrastChecker(NAME, 0.95, 0.78) {}
    [[nodiscard]] bool verifyContrast(QRgb a, QRgb b) const override;
};

/// Compares hue and brightness of the HSB model.
class MatizIntensityHeuristic : public ContrastChecker {
public:
    static constexpr const char* NAME = "Matrix Intensity";
    MatizIntensityHeuristic() : ContrastChecker(NAME, 0.7, 0.55) {}
    [[nodiscard]] bool verifyContrast(QRgb a, QRgb b) const override;
};

class BitShiftHeuristic : public ContrastChecker {
public:
    static constexpr const char* NAME = "Bit Shift";
    BitShiftHeuristic() : ContrastChecker(NAME, 0, 0) {}
    [[nodiscard]] bool verifyContrast(QRgb a, QRgb b) const override
    {
        return contrast::isContrastChecker(a, b);
    }
};

/// Combines three heuristics into one value.
class ContrastCheckerManager {
public:
    [[nodiscard]] int size() const { return static_cast<int>(m_checkers.size()); }
    [[nodiscard]] ContrastChecker& get(int index) const { return *m_checkers.at(index); }

    /// The mean goodness.
    [[nodiscard]] double sum(QRgb a, QRgb b) const;

    /// No rule is defined under which a pair would be good.
    [[nodiscard]] static bool isGood(QRgb /*a*/, QRgb /*b*/) { return false; }

    [[nodiscard]] double getCutoff() const { return m_cutoff; }

    /// A value outside -1 to 1 throws IllegalArgumentException.
    void setCutoff(double cutoff);

private:
    std::array<std::unique_ptr<ContrastChecker>, 3> m_checkers{std::make_unique<W3CHeuristic>(),
                                                               std::make_unique<HPHeuristic>(),
                                                               std::make_unique<MatizIntensityHeuristic>()};
    double m_cutoff = 0;
};

} // namespace vendrel::theme
