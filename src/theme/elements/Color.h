#pragma once

#include "theme/elements/FormatElement.h"

#include <QColor>

namespace vendrel::theme {

/// Whether the phone uses an element.
struct StatusInterface {
    enum Status { ACTIVE, INACTIVE, UNKNOWN };
    static constexpr const char* TEXT[] = {"active", "inactive", "unknown"};
};

/// One colour of the phone's colour table. It always has a value.
class Color : public FormatElement, public ContrastInterface, public StatusInterface {
public:
    /// The alpha with which opaque colours are stored; transparent ones have 0.
    static constexpr int opaqueAlpha = 100;

    Color(const io::XmlElement& definition, Theme& theme);

    [[nodiscard]] QColor getColor() const { return get().value<QColor>(); }
    [[nodiscard]] Status getStatus() const { return m_status; }

    /// The position in the phone's colour table and in colour schemes.
    [[nodiscard]] int index() const { return m_index; }

    [[nodiscard]] bool isMandatory() const override { return m_status == ACTIVE; }
    [[nodiscard]] bool isEmpty() const override { return false; }

    using FormatElement::set;
    void set(const QColor& color) { setValue(color); }

    // Both ignore a value that is no colour.
    void setValue(const QVariant& value) override;
    void setWithoutUndo(const QVariant& value) override;

    /// To opaque black, with an undo step.
    void clear() override { set(QColor(0, 0, 0, opaqueAlpha)); }
    void clearWithoutUndo() override { setWithoutUndo(defaultValue()); }

    /// To the default, with an undo step.
    void reset() override { setValue(defaultValue()); }

private:
    Status m_status = UNKNOWN;
    int m_index;
};

} // namespace vendrel::theme
