/*
 * Holds one value beside its default and turns a change into one sequence: store, mark the
 * document changed, tell the listeners. The undoable calls copy the old value, go through the
 * virtual form without undo, then record both values. Undo comes back through restore(), which
 * records nothing itself.
 */
#include "theme/elements/FormatElement.h"

#include "base/Text.h"
#include "io/xml/XmlElement.h"
#include "theme/Doc.h"
#include "theme/UndoManager.h"

namespace vendrel::theme {

FormatElement::FormatElement(const io::XmlElement& definition, Theme& theme) : ThemeElement(definition, theme)
{
    // Must come first: it sets the default and the value alike, and startEmpty() then replaces
    // just the value of a mandatory element.
    readValues(definition);
    if (ThemeElement::isMandatory())
        startEmpty();
}

FormatElement::FormatElement(const io::XmlElement& definition, Theme& theme, QString domain)
    : ThemeElement(definition, theme, std::move(domain))
{
    readValues(definition);
}

void FormatElement::readValues(const io::XmlElement& definition)
{
    if (const auto text = definition.childText(u"default_value"))
        initialize(*text);
}

std::optional<QString> FormatElement::getAsString() const
{
    return m_value.isValid() ? std::optional(m_value.toString()) : std::nullopt;
}

void FormatElement::setValue(const QVariant& value)
{
    const QVariant old = m_value;
    // A refusal throws here, before anything is recorded. m_value is read afterwards because an
    // override may store something other than the argument.
    setWithoutUndo(value);
    UndoManager::getInstance().recordEvent(*this, old, m_value);
}

void FormatElement::set(const QString& text)
{
    setValue(base::trimmed(text));
}

void FormatElement::setWithoutUndo(const QVariant& value)
{
    store(value);
}

void FormatElement::store(const QVariant& value)
{
    // Assigned before the event, so a listener that asks for the value sees the new one.
    m_value = value;
    Doc::setThemeDirty();
    fireEventChanged();
}

void FormatElement::clear()
{
    const QVariant old = m_value;
    clearWithoutUndo();
    UndoManager::getInstance().recordEvent(*this, old, m_value);
}

void FormatElement::clearWithoutUndo()
{
    setChangedSinceLastCorrect(true);
    store(isMandatory() ? QString("") : m_defaultValue);
}

bool FormatElement::isDefault() const
{
    return !m_defaultValue.toString().isEmpty() && m_value == m_defaultValue;
}

// With the default "a", an optional element holding "a" is both default and empty; a mandatory one
// is default but not empty.
bool FormatElement::isEmpty() const
{
    return m_value.toString().isEmpty() || (!isMandatory() && m_value == m_defaultValue);
}

bool FormatElement::restore(int /*fieldIndex*/, const QVariant& value)
{
    setWithoutUndo(value);
    return true;
}

void FormatElement::dispose()
{
    // Listeners are dropped here, and initialize() sends no event, so the values go quietly.
    ThemeElement::dispose();
    initialize({});
}

} // namespace vendrel::theme
