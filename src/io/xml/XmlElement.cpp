/*
 * Looks up, edits and copies the nodes of an element tree. An element owns its children and keeps
 * its own text in one string, while a child remembers the offset at which it interrupts that
 * string. appendChild() records the offset, textContent() uses it to weave the texts together, and
 * clone() carries it over. Lookups by name search direct children only.
 */
#include "io/xml/XmlElement.h"

#include "base/Exception.h"
#include "base/Text.h"

namespace vendrel::io {

std::optional<QString> XmlElement::attribute(QStringView name) const
{
    const QString* value = findAttribute(name);
    return value ? std::optional(*value) : std::nullopt;
}

const QString& XmlElement::requiredAttribute(QStringView name) const
{
    if (const QString* value = findAttribute(name))
        return *value;
    throw base::ParseException("[" + m_name + "] has no attribute [" + name.toString() + ']');
}

const XmlElement* XmlElement::child(QStringView name) const
{
    const auto found = std::ranges::find(m_children, name, &XmlElement::name);
    return found == m_children.end() ? nullptr : found->get();
}

const XmlElement& XmlElement::requiredChild(QStringView name) const
{
    if (const XmlElement* found = child(name))
        return *found;
    throw base::ParseException("[" + m_name + "] has no child [" + name.toString() + ']');
}

std::vector<const XmlElement*> XmlElement::children(QStringView name) const
{
    std::vector<const XmlElement*> named;
    for (const auto& child : m_children) {
        if (child->m_name == name)
            named.push_back(child.get());
    }
    return named;
}

std::optional<QString> XmlElement::childText(QStringView name) const
{
    const XmlElement* found = child(name);
    return found ? std::optional(base::trimmed(found->m_text)) : std::nullopt;
}

QStringList XmlElement::childTexts(QStringView name) const
{
    QStringList texts;
    for (const XmlElement* child : children(name))
        texts << base::trimmed(child->m_text);
    return texts;
}

QString XmlElement::textContent() const
{
    QString content = m_text;
    // Runs from the last child to the first, so that an insertion leaves the earlier offsets
    // valid. With own text "ad" and children "b" and "c" both at offset 1, "c" gives "acd", then
    // "b" gives "abcd".
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child)
        content.insert((*child)->m_offsetInParentText, (*child)->textContent());
    return content;
}

void XmlElement::replaceAttribute(QStringView name, const QString& value)
{
    if (const auto found = std::ranges::find(m_attributes, name, &Attribute::name);
        found != m_attributes.end())
        found->value = value;
}

XmlElement& XmlElement::appendChild(std::unique_ptr<XmlElement> child)
{
    child->m_parent = this;
    // The text appended so far precedes the child, so callers have to add text and children in
    // document order.
    child->m_offsetInParentText = m_text.size();
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<XmlElement> XmlElement::clone() const
{
    auto copy = std::make_unique<XmlElement>(m_name);
    copy->m_attributes = m_attributes;
    copy->m_text = m_text;
    // The whole text is already in place, so appendChild() records its end as the offset; the
    // original one is put back.
    for (const auto& child : m_children)
        copy->appendChild(child->clone()).m_offsetInParentText = child->m_offsetInParentText;
    return copy;
}

} // namespace vendrel::io
