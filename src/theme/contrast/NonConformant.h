#pragma once

#include "theme/elements/ThemeElement.h"
#include "theme/messages/ThemeMessage.h"

namespace vendrel::theme {

/// The samples taken along the boundary where one element is drawn over another.
class ElementContrastInfo {
public:
    ElementContrastInfo(QString foreElement, QString backElement)
        : m_foreElement(std::move(foreElement)), m_backElement(std::move(backElement))
    {
    }

    [[nodiscard]] const QString& getNameForeElement() const { return m_foreElement; }
    [[nodiscard]] const QString& getNameBackElement() const { return m_backElement; }

    void addAnalyze(double score)
    {
        m_failureAnalyzes += score;
        ++m_totalAnalyzes;
    }

    /// The mean of the samples, 0 to 1.
    [[nodiscard]] double getConflictScore() const { return m_failureAnalyzes / m_totalAnalyzes; }

    /// The same two elements, whichever is on top.
    bool operator==(const ElementContrastInfo& other) const
    {
        return std::minmax(m_foreElement, m_backElement)
            == std::minmax(other.m_foreElement, other.m_backElement);
    }

private:
    QString m_foreElement;
    QString m_backElement;
    double m_failureAnalyzes = 0;
    double m_totalAnalyzes = 0;
};

/// A contrast conflict: the element is hard to tell from the offended one behind it.
class NonConformant : public ThemeMessage {
public:
    NonConformant(ThemeElement& fore, ThemeElement& back, ElementContrastInfo info)
        : ThemeMessage(fore, "nonconformat.conflict_message", {info.getConflictScore() * 100}, &back),
          m_sourceEci(std::move(info))
    {
    }

    [[nodiscard]] bool isConflict() const override { return true; }

    [[nodiscard]] ThemeElement& getFore() const { return getElement(); }
    [[nodiscard]] ThemeElement& getBack() const { return *getOffendedElement(); }
    [[nodiscard]] const ElementContrastInfo& getEci() const { return m_sourceEci; }
    [[nodiscard]] double getConflictScore() const { return m_sourceEci.getConflictScore(); }
    [[nodiscard]] bool isGood() const { return getConflictScore() == 0.0; }
    [[nodiscard]] bool isBad() const { return !isGood(); }

    /// Whether one of the two has changed since it was measured.
    [[nodiscard]] bool isDirty() const { return hasChanged(getFore()) || hasChanged(getBack()); }

private:
    static bool hasChanged(const ThemeElement& element)
    {
        const auto* checked = dynamic_cast<const ContrastInterface*>(&element);
        return checked && checked->hasChangedSinceLastContrastCheck();
    }

    ElementContrastInfo m_sourceEci;
};

} // namespace vendrel::theme
