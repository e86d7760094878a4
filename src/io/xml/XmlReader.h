#pragma once

#include "io/xml/SystemResolver.h"
#include "io/xml/XmlElement.h"

#include <QHash>

namespace vendrel::io {

/// A cursor over an XML document: a root, its children, and a current element, at first the root.
class XmlReader {
public:
    /// Validates the document against the type that `resolver` supplies, whatever type the document
    /// itself declares. Throws ParseException.
    XmlReader(const QByteArray& document, const SystemResolver& resolver, const QString& root,
              const QString& publicId, const QString& systemId);

    /// Does not validate. Throws ParseException.
    explicit XmlReader(const QByteArray& document, const SystemResolver& resolver = ReferenceResolver());

    /// A cursor rooted at the current element.
    [[nodiscard]] XmlReader section() const;

    [[nodiscard]] int size() const { return static_cast<int>(m_rootElement->children().size()); }

    /// Moves to a child of the root. Throws IndexOutOfBoundsException.
    void visit(int index);

    /// Makes the current element the root and moves to its first child.
    void travel();

    [[nodiscard]] QString getName() const { return m_element->name(); }
    [[nodiscard]] QString getText() const { return m_element->text(); }
    [[nodiscard]] std::optional<QString> getAttribute(QStringView name) const
    {
        return m_element->attribute(name);
    }

    [[nodiscard]] QString getRootName() const { return m_rootElement->name(); }
    [[nodiscard]] QString getRootText() const { return m_rootElement->text(); }
    [[nodiscard]] std::optional<QString> getRootAttribute(QStringView name) const
    {
        return m_rootElement->attribute(name);
    }

private:
    void build(const XmlElement& root) { m_rootElement = m_element = &root; }

    std::shared_ptr<const XmlElement> m_document;
    const XmlElement* m_rootElement = nullptr;
    const XmlElement* m_element = nullptr;
};

/// A cursor that finds the children of another cursor's current element by name; the last one counts.
class XmlHasher : public XmlReader {
public:
    XmlHasher(const XmlReader& reader, std::optional<QString> hashKey);

    using XmlReader::getText;
    using XmlReader::visit;

    /// Both throw ParseException when there is no such child.
    void visit(const QString& name);
    [[nodiscard]] QString getText(const QString& name);

    [[nodiscard]] const std::optional<QString>& getHashKey() const { return m_hashKey; }

private:
    QHash<QString, int> m_elementHash;
    std::optional<QString> m_hashKey;
};

class XmlHasherByName : public XmlHasher {
public:
    explicit XmlHasherByName(const XmlReader& reader) : XmlHasher(reader, std::nullopt) {}

    [[nodiscard]] static QString calcHashKey(const XmlElement& element) { return element.name(); }
};

} // namespace vendrel::io
