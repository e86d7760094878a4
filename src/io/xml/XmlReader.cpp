/*
 * Moves a cursor through a parsed document that copies of the reader share. The root and the
 * current element are plain pointers into the tree, which the shared m_document keeps alive. The
 * validating constructor parses twice: once for the tree, once over a rewritten copy that carries
 * the wanted document type. XmlHasher builds on visit() with an index from child names to
 * positions.
 */
#include "io/xml/XmlReader.h"

#include "base/Exception.h"
#include "base/Text.h"
#include "io/xml/XmlParser.h"

#include <QXmlStreamWriter>

namespace vendrel::io {

namespace {

void writeElement(QXmlStreamWriter& writer, const XmlElement& element)
{
    writer.writeStartElement(element.name());
    for (const auto& [name, value] : element.attributes())
        writer.writeAttribute(name, value);
    // The text goes before the children wherever it stood; a DTD cannot restrict its place among
    // them, so validity is unaffected.
    if (!element.text().isEmpty())
        writer.writeCharacters(element.text());
    for (const auto& child : element.children())
        writeElement(writer, *child);
    writer.writeEndElement();
}

QByteArray withDocumentType(const XmlElement& root, const QString& expectedRoot, const QString& publicId,
                            const QString& systemId)
{
    // The document type decides which spellings of the root are valid.
    const QString rootName = base::equalsIgnoreCase(root.name(), expectedRoot) ? root.name() : expectedRoot;
    const QString source = publicId.isEmpty() ? "SYSTEM" : "PUBLIC \"" + publicId + '"';

    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    // If "config" is expected, a root "Config" is declared as spelled, while a root "other" is
    // declared as "config" and fails validation.
    writer.writeDTD("<!DOCTYPE " + rootName + ' ' + source + " \"" + systemId + "\">");
    writeElement(writer, root);
    return document;
}

template <typename Parse>
std::shared_ptr<const XmlElement> startXML(Parse parse)
{
    try {
        return parse();
    } catch (const base::ParseException& failure) {
        throw base::ParseException("Error initializing XML parser because " + base::textOf(failure));
    }
}

} // namespace

XmlReader::XmlReader(const QByteArray& document, const SystemResolver& resolver, const QString& root,
                     const QString& publicId, const QString& systemId)
{
    m_document = startXML([&] {
        std::unique_ptr<XmlElement> tree = parseXml(document);
        // Only the exception matters here. The tree of the first parse is kept, so attribute
        // defaults of the supplied DTD do not enter it.
        std::ignore =
            parseXml(withDocumentType(*tree, root, publicId, systemId), &resolver, ExternalDtd::Validate);
        return tree;
    });
    build(*m_document);
}

XmlReader::XmlReader(const QByteArray& document, const SystemResolver& resolver)
    : m_document(startXML([&] { return parseXml(document, &resolver); }))
{
    build(*m_document);
}

XmlReader XmlReader::section() const
{
    XmlReader cursor = *this;
    cursor.build(*m_element);
    return cursor;
}

void XmlReader::visit(int index)
{
    if (index < 0 || index >= size())
        throw base::IndexOutOfBoundsException("[" + getRootName() + "] has no child "
                                              + QString::number(index));
    m_element = m_rootElement->children()[index].get();
}

void XmlReader::travel()
{
    // On an element without children visit() throws, with the root already moved.
    build(*m_element);
    visit(0);
}

XmlHasher::XmlHasher(const XmlReader& reader, std::optional<QString> hashKey)
    : XmlReader(reader.section()), m_hashKey(std::move(hashKey))
{
    // A second cursor does the walking, so this one stays at its root.
    XmlReader children = reader.section();
    for (int index = 0; index < children.size(); ++index) {
        children.visit(index);
        // Inserting replaces: children a, b, a leave a at 2.
        m_elementHash.insert(children.getName(), index);
    }
}

void XmlHasher::visit(const QString& name)
{
    if (!m_elementHash.contains(name))
        throw base::ParseException("Atribute [" + name + "] not found.");
    visit(m_elementHash.value(name));
}

QString XmlHasher::getText(const QString& name)
{
    visit(name);
    return getText();
}

} // namespace vendrel::io
