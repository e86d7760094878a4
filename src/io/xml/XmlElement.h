#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vendrel::io {

/// An element of a parsed XML document. Names are held without their namespace prefix.
class XmlElement {
public:
    struct Attribute {
        QString name;
        QString value;
    };
    using Children = std::vector<std::unique_ptr<XmlElement>>;

    explicit XmlElement(QString name) : m_name(std::move(name)) {}

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] XmlElement* parent() const { return m_parent; }
    [[nodiscard]] const Children& children() const { return m_children; }
    [[nodiscard]] const std::vector<Attribute>& attributes() const { return m_attributes; }

    /// The value of the first attribute of that name, or null.
    [[nodiscard]] const QString* findAttribute(QStringView name) const
    {
        for (const Attribute& attribute : m_attributes) {
            if (attribute.name == name)
                return &attribute.value;
        }
        return nullptr;
    }

    [[nodiscard]] std::optional<QString> attribute(QStringView name) const;

    /// Throws ParseException when there is none.
    [[nodiscard]] const QString& requiredAttribute(QStringView name) const;

    /// The first child of that name, or null.
    [[nodiscard]] const XmlElement* child(QStringView name) const;

    /// Throws ParseException when there is none.
    [[nodiscard]] const XmlElement& requiredChild(QStringView name) const;

    [[nodiscard]] std::vector<const XmlElement*> children(QStringView name) const;

    /// The trimmed text of the first child of that name, and of all of them.
    [[nodiscard]] std::optional<QString> childText(QStringView name) const;
    [[nodiscard]] QStringList childTexts(QStringView name) const;

    /// The element's own text, exactly.
    [[nodiscard]] const QString& text() const { return m_text; }

    /// The text of the element and its descendants in document order.
    [[nodiscard]] QString textContent() const;

    void addAttribute(QString name, QString value)
    {
        m_attributes.push_back({std::move(name), std::move(value)});
    }

    /// Replaces the value of the first attribute of that name, if there is one.
    void replaceAttribute(QStringView name, const QString& value);

    void appendText(QStringView text) { m_text += text; }
    XmlElement& appendChild(std::unique_ptr<XmlElement> child);

    /// A deep copy without a parent.
    [[nodiscard]] std::unique_ptr<XmlElement> clone() const;

private:
    QString m_name;
    std::vector<Attribute> m_attributes;
    QString m_text;
    Children m_children;
    XmlElement* m_parent = nullptr;
    qsizetype m_offsetInParentText = 0;
};

} // namespace vendrel::io
