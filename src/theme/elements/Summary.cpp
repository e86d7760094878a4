/*
 * Builds one field per child of the summary body and routes access by index to it. An undoable
 * text passes the range and editable checks, then enters the field, which trims it, stores it and
 * records the undo step under its own name. In a check the fields report to the sink themselves,
 * and the summary just combines their answers.
 */
#include "theme/elements/Summary.h"

#include "base/Localization.h"
#include "io/xml/XmlElement.h"

namespace vendrel::theme {

SummaryField::SummaryField(const QString& domain, int index, const io::XmlElement& definition, Theme& theme)
    : FormatElement(definition, theme, domain),
      m_index(index),
      m_editable(definition.childText(u"editable") == "1"),
      m_fieldSize(requiredInt(definition, u"size"))
{
    // An editable field starts blank even when it has a default; any other keeps the default as
    // its text.
    if (m_editable)
        startEmpty();
}

void SummaryField::setValue(const QVariant& value)
{
    if (m_editable)
        FormatElement::setValue(value);
}

bool SummaryField::isCorrect()
{
    const QString text = get().toString();
    // With a size of 10, ten characters pass and eleven do not.
    const bool overflow = text.size() > m_fieldSize;
    const bool missing = isMandatory() && text.isEmpty();
    const bool invalid = !base::Localization::hasJustPrintableAscii7(text);
    if (!overflow && !missing && !invalid)
        return ThemeElement::isCorrect();

    // An element keeps one message: the last of these.
    if (overflow)
        reportBad("SummaryField.overflow_error",
                  {QString::number(text.size()), QString::number(m_fieldSize)});
    if (missing)
        reportBad("SummaryField.mandatory_field");
    if (invalid)
        reportBad("SummaryField.invalid_characters");
    setChangedSinceLastCorrect(false);
    return false;
}

Summary::Summary(const io::XmlElement& definition, Theme& theme)
    : ThemeElement(definition, theme), MultipleFieldInterface("Summary")
{
    // SIZE() is read before the field is added, so it gives the new field's index: 0, then 1, then
    // 2.
    for (const auto& child : definition.requiredChild(u"summary_body").children())
        m_fields.push_back(std::make_unique<SummaryField>(getDomain(), SIZE(), *child, theme));
}

SummaryField& Summary::field(int index) const
{
    verifyFieldRange(index);
    return *m_fields[index];
}

void Summary::set(int index, const QString& text)
{
    // isEditable() checks the range, so a bad index throws while a field that is not editable is
    // quietly skipped.
    if (!isEditable(index))
        return;
    setChangedSinceLastCorrect(true);
    field(index).set(text);
}

void Summary::setWithoutUndo(int index, const QString& text)
{
    // Fields that are not editable are skipped here too, although the field's own setWithoutUndo()
    // would change them.
    if (!isEditable(index))
        return;
    setChangedSinceLastCorrect(true);
    field(index).setWithoutUndo(text);
}

bool Summary::isCorrect()
{
    bool correct = true;
    // The field's check stands left of &&, so it runs even when an earlier field has failed.
    for (const auto& each : m_fields)
        correct = each->isCorrect() && correct;
    setChangedSinceLastCorrect(false);
    return correct;
}

void Summary::setWarningInterface(WarningInterface* sink)
{
    // Each field took the theme's error manager when it was built, so a new sink must be handed on
    // to it.
    ThemeElement::setWarningInterface(sink);
    for (const auto& each : m_fields)
        each->setWarningInterface(sink);
}

} // namespace vendrel::theme
