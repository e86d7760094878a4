/*
 * Reads a colour element from its XML definition and guards later changes. Both setters drop
 * values that are not valid colours, which keeps the element from ever losing its value, and
 * colours are reduced to eight-bit RGB before they are stored.
 */
#include "theme/elements/Color.h"

#include "base/Text.h"
#include "io/xml/XmlElement.h"

namespace vendrel::theme {

namespace {

QColor colorOf(const io::XmlElement& element)
{
    const auto component = [&](QStringView name) {
        const int value = base::parseInt(base::trimmed(element.requiredAttribute(name)));
        if (value < 0 || value > 255)
            throw base::IllegalArgumentException("Colour component out of range: " + name.toString());
        return value;
    };
    return {component(u"red"), component(u"green"), component(u"blue"), component(u"alpha")};
}

bool isColor(const QVariant& value)
{
    // The type is compared exactly, so a string that QVariant could convert to a colour is
    // refused.
    return value.typeId() == QMetaType::QColor && value.value<QColor>().isValid();
}

} // namespace

Color::Color(const io::XmlElement& definition, Theme& theme)
    : FormatElement(definition, theme), m_index(requiredInt(definition, u"index"))
{
    initialize(colorOf(definition.requiredChild(u"default_color")));
    // A missing or unfamiliar status leaves UNKNOWN, and letter case is ignored.
    const QString status = definition.childText(u"status").value_or(QString()).toLower();
    for (const Status known : {ACTIVE, INACTIVE}) {
        if (status == TEXT[known])
            m_status = known;
    }
}

void Color::setValue(const QVariant& value)
{
    if (isColor(value))
        FormatElement::setValue(value);
}

void Color::setWithoutUndo(const QVariant& value)
{
    if (!isColor(value))
        return;
    // Marked even when the new colour equals the stored one.
    setContrastChanged();
    // A chooser's colour may be finer than eight bits, or not RGB, and would then equal no stored one.
    store(QColor::fromRgba(value.value<QColor>().rgba()));
}

} // namespace vendrel::theme
