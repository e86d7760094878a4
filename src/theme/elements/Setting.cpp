/*
 * Holds one text beside a list of suggested values and adds the rule that a mandatory setting must
 * not be empty.
 */
#include "theme/elements/Setting.h"

#include "io/xml/XmlElement.h"

namespace vendrel::theme {

Setting::Setting(const io::XmlElement& definition, Theme& theme)
    : FormatElement(definition, theme), m_allowedValues(definition.childTexts(u"allowed_value"))
{
}

int Setting::getCurrentValueIndex() const
{
    const auto value = getAsString();
    // The match is exact and case-sensitive; having no value gives -1 too.
    return value ? static_cast<int>(m_allowedValues.indexOf(*value)) : -1;
}

bool Setting::isCorrect()
{
    if (!isMandatory() || !isEmpty())
        return ThemeElement::isCorrect();
    reportBad("Setting.error_not_correct");
    setChangedSinceLastCorrect(false);
    return false;
}

bool Setting::restore(int /*fieldIndex*/, const QVariant& value)
{
    // An empty record means that nothing was chosen, so an optional setting returns to its
    // default.
    if (value.toString().isEmpty())
        clearWithoutUndo();
    else
        setWithoutUndo(value);
    return true;
}

} // namespace vendrel::theme
