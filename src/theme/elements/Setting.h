#pragma once

#include "theme/elements/FormatElement.h"

#include <QStringList>

namespace vendrel::theme {

/// An option of the phone. The allowed values are offered as choices, but any text is accepted.
class Setting : public FormatElement {
public:
    Setting(const io::XmlElement& definition, Theme& theme);

    [[nodiscard]] const QStringList& getAllowedValues() const { return m_allowedValues; }

    /// -1 when the value is none of the allowed ones.
    [[nodiscard]] int getCurrentValueIndex() const;

    bool isCorrect() override;
    bool restore(int fieldIndex, const QVariant& value) override;

private:
    QStringList m_allowedValues;
};

} // namespace vendrel::theme
