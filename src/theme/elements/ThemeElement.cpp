/*
 * Carries the identity, check reports, change events and end of life of a theme element. Values
 * live in derived classes, which call fireEventChanged() after a change and reportOk() or
 * reportBad() from their checks. Disposal is final: the body of release() runs once, from
 * dispose() or the destructor, whichever comes first.
 */
#include "theme/elements/ThemeElement.h"

#include "base/Text.h"
#include "io/xml/XmlElement.h"
#include "theme/Theme.h"
#include "theme/UndoManager.h"

namespace vendrel::theme {

// Only the exact text "1" makes an element mandatory. A missing key becomes the text "null".
ThemeElement::ThemeElement(const io::XmlElement& definition, Theme& theme, QString domain)
    : m_theme(theme),
      m_key(definition.childText(u"key").value_or("null")),
      m_category(definition.name()),
      m_domain(std::move(domain)),
      m_mandatory(definition.childText(u"mandatory") == "1"),
      m_warningInterface(&theme.getErrorManager())
{
}

ThemeElement::ThemeElement(const io::XmlElement& definition, Theme& theme)
    : ThemeElement(definition, theme, definition.childText(u"domain").value_or(QString()))
{
    // Visible unless the child says "false", in upper or lower case. A field is built without this
    // step and starts invisible.
    m_visible = !base::equalsIgnoreCase(definition.childText(u"visible").value_or(QString()), u"false");
}

ThemeElement::~ThemeElement()
{
    release();
}

bool ThemeElement::isCorrect()
{
    m_changedSinceLastCorrect = false;
    reportOk();
    return true;
}

bool ThemeElement::restore(int /*fieldIndex*/, const QVariant& /*value*/)
{
    return false;
}

void ThemeElement::reportOk()
{
    // The sink may be null, which silences the reports.
    if (m_warningInterface)
        m_warningInterface->ok(*this);
}

void ThemeElement::reportBad(const QString& message, const base::MessageParams& params)
{
    if (m_warningInterface)
        m_warningInterface->bad(*this, message, params);
}

void ThemeElement::addEventListener(ThemeElementEventListener* listener)
{
    if (m_disposed)
        throw base::Exception("Theme Element Already Disposed");
    m_listeners.addOnce(listener);
}

void ThemeElement::fireEventChanged()
{
    m_theme.fireThemeElementChangedEvent(*this);
    m_listeners.notify(&ThemeElementEventListener::themeElementChanged, *this);
}

void ThemeElement::dispose()
{
    release();
}

void ThemeElement::release()
{
    // The flag is raised first, so a listener told below can no longer add itself.
    if (std::exchange(m_disposed, true))
        return;
    UndoManager::getInstance().forget(*this);
    // Listeners are told while key, category and domain can still be read. When the destructor
    // leads here, the derived parts are already gone.
    m_listeners.notify(&ThemeElementEventListener::themeElementDisposed, *this);
    m_listeners.clear();
    m_key.clear();
    m_category.clear();
    m_domain.clear();
}

bool ThemeElement::operator==(const ThemeElement& other) const
{
    // Compares identity, not the value. Once disposed, an element does not even equal itself.
    return !m_disposed && m_key == other.m_key && m_category == other.m_category
        && m_domain == other.m_domain;
}

int requiredInt(const io::XmlElement& definition, QStringView child)
{
    // Space around the number is allowed: " 12 " gives 12.
    return base::parseInt(base::trimmed(definition.requiredChild(child).text()));
}

} // namespace vendrel::theme
