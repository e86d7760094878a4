#pragma once

#include "theme/elements/ThemeElement.h"

namespace vendrel::theme {

/// An element with one value: a text, a colour, or a null QVariant for none.
///
/// Every change marks the document changed and tells the listeners. set() and clear() then make it
/// the undo step; the "WithoutUndo" forms do not. A value that is refused throws and changes nothing.
class FormatElement : public ThemeElement {
public:
    [[nodiscard]] const QVariant& get() const { return m_value; }
    [[nodiscard]] std::optional<QString> getAsString() const;

    virtual void setValue(const QVariant& value);

    /// Sets the trimmed text.
    void set(const QString& text);
    virtual void setWithoutUndo(const QVariant& value);

    /// Back to the default, or to the empty text when the element is mandatory.
    virtual void clear();
    virtual void clearWithoutUndo();
    void reset() override { clearWithoutUndo(); }

    [[nodiscard]] bool isDefault() const;

    /// Without a value or, for an optional element, at its default.
    [[nodiscard]] virtual bool isEmpty() const;

    /// Whether some display drawing shows the element.
    [[nodiscard]] bool isMapped() const { return m_mapped; }
    void setMapped(bool mapped) { m_mapped = mapped; }

    bool restore(int fieldIndex, const QVariant& value) override;
    void dispose() override;

protected:
    FormatElement(const io::XmlElement& definition, Theme& theme);
    FormatElement(const io::XmlElement& definition, Theme& theme, QString domain);

    [[nodiscard]] const QVariant& defaultValue() const { return m_defaultValue; }

    /// For constructors: no event is sent.
    void initialize(const QVariant& defaultValue) { m_value = m_defaultValue = defaultValue; }
    void startEmpty() { m_value = QString(""); }

    void store(const QVariant& value);

private:
    void readValues(const io::XmlElement& definition);

    QVariant m_defaultValue;
    QVariant m_value;
    bool m_mapped = false;
};

} // namespace vendrel::theme
