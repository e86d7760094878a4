#pragma once

#include "theme/elements/FormatElement.h"
#include "theme/elements/MultipleFieldInterface.h"

namespace vendrel::theme {

/// One descriptive text of a theme. A field that is not editable only changes by setWithoutUndo().
class SummaryField : public FormatElement {
public:
    SummaryField(const QString& domain, int index, const io::XmlElement& definition, Theme& theme);

    [[nodiscard]] int getIndex() const { return m_index; }
    [[nodiscard]] const QString& getFieldType() const { return getCategory(); }
    [[nodiscard]] bool isEditable() const { return m_editable; }

    /// The most characters that the text may have.
    [[nodiscard]] int getFieldSize() const { return m_fieldSize; }

    void setValue(const QVariant& value) override;

    // Both empty the field, with an undo step.
    void clear() override { set(""); }
    void reset() override { set(""); }

    bool isCorrect() override;

private:
    int m_index;
    bool m_editable;
    int m_fieldSize;
};

/// The theme's descriptive texts. A theme cannot be saved while one of them is wrong.
class Summary final : public ThemeElement, public MultipleFieldInterface {
public:
    static constexpr int titleIndex = 2;
    static constexpr char titleKey[] = "Title:";

    Summary(const io::XmlElement& definition, Theme& theme);

    using ThemeElement::getCategory;
    using ThemeElement::getDomain;
    using ThemeElement::getKey;
    using ThemeElement::getLabel;
    using ThemeElement::isMandatory;

    [[nodiscard]] const std::vector<std::unique_ptr<SummaryField>>& getFields() const { return m_fields; }
    [[nodiscard]] SummaryField& field(int index) const;

    [[nodiscard]] int LAST() const override { return SIZE() - 1; }
    [[nodiscard]] int SIZE() const override { return static_cast<int>(m_fields.size()); }

    [[nodiscard]] QString get(int index) const override { return field(index).get().toString(); }
    void set(int index, const QString& text) override;
    void setWithoutUndo(int index, const QString& text) override;
    void clear(int index) override { field(index).clear(); }
    void reset(int index) override { field(index).reset(); }

    [[nodiscard]] QString getKey(int index) const override { return field(index).getKey(); }
    [[nodiscard]] QString getLabel(int index) const override { return field(index).getLabel(); }
    [[nodiscard]] QString getCategory(int index) const override { return field(index).getCategory(); }
    [[nodiscard]] QString getDomain(int index) const override { return field(index).getDomain(); }
    [[nodiscard]] bool isDefault(int index) const override { return field(index).isDefault(); }
    [[nodiscard]] bool isEditable(int index) const override { return field(index).isEditable(); }
    [[nodiscard]] bool isMandatory(int index) const override { return field(index).isMandatory(); }

    void reset() override { clearAll(); }

    /// Checks every field, also after one has failed.
    bool isCorrect() override;
    void setWarningInterface(WarningInterface* sink) override;

private:
    std::vector<std::unique_ptr<SummaryField>> m_fields;
};

} // namespace vendrel::theme
