/*
 * Gives the font kind the numbered-field interface while refusing each index: LAST() is -1, so
 * verifyFieldRange() throws whatever number it gets. Getters reach that check through noField(),
 * setters call it directly. Access without an index comes from ThemeElement, and resetting or
 * checking the whole element succeeds with no field to visit.
 */
#pragma once

#include "theme/elements/MultipleFieldInterface.h"
#include "theme/elements/ThemeElement.h"

namespace vendrel::theme {

/// The kind reserved for font choices. Definitions cannot give it fields, so every index is out of range.
class Font final : public ThemeElement, public MultipleFieldInterface {
public:
    Font(const io::XmlElement& definition, Theme& theme)
        : ThemeElement(definition, theme), MultipleFieldInterface("Font")
    {
    }

    using ThemeElement::getCategory;
    using ThemeElement::getDomain;
    using ThemeElement::getKey;
    using ThemeElement::getLabel;
    using ThemeElement::isMandatory;

    [[nodiscard]] int LAST() const override { return -1; }
    [[nodiscard]] int SIZE() const override { return -1; }
    [[nodiscard]] QString query() const { return getLabel(); }

    [[nodiscard]] QString get(int index) const override { return noField<QString>(index); }
    void set(int index, const QString& /*text*/) override { verifyFieldRange(index); }
    void setWithoutUndo(int index, const QString& /*text*/) override { verifyFieldRange(index); }
    void clear(int index) override { verifyFieldRange(index); }
    void reset(int index) override { verifyFieldRange(index); }

    // These overloads would hide ThemeElement's versions without an index. The using declarations
    // above keep those callable, and query() depends on that.
    [[nodiscard]] QString getKey(int index) const override { return noField<QString>(index); }
    [[nodiscard]] QString getLabel(int index) const override { return noField<QString>(index); }
    [[nodiscard]] QString getCategory(int index) const override { return noField<QString>(index); }
    [[nodiscard]] QString getDomain(int index) const override { return noField<QString>(index); }
    [[nodiscard]] bool isDefault(int index) const override { return noField<bool>(index); }
    [[nodiscard]] bool isEditable(int index) const override { return noField<bool>(index); }
    [[nodiscard]] bool isMandatory(int index) const override { return noField<bool>(index); }

    // clearAll() counts from 0 to -1, so its loop body is never entered and nothing throws.
    void reset() override { clearAll(); }

    bool isCorrect() override
    {
        setChangedSinceLastCorrect(false);
        return true;
    }

    // A negative index gives false, for nothing to put back; from 0 up the range check throws
    // before there is a result.
    bool restore(int fieldIndex, const QVariant& /*value*/) override
    {
        return fieldIndex >= 0 && noField<bool>(fieldIndex);
    }

private:
    // The empty result is never reached; it only gives each getter a return of its own type.
    template <typename Result>
    [[nodiscard]] Result noField(int index) const
    {
        verifyFieldRange(index);
        return {};
    }
};

} // namespace vendrel::theme
