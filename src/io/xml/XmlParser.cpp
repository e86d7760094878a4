/*
 * Turns the bytes of an XML document into an element tree by way of a Xerces SAX2 parser.
 * parseXml() sets the parser up and runs it; the parser calls back into TreeBuilder, which appends
 * to the element open at the moment, asks the resolver for external entities and throws once a
 * limit is passed. Xerces exceptions from the parse leave as ParseException. The builder, the
 * limits and the entity bytes have to outlive the parse, since the parser only points to them.
 */
#include "io/xml/XmlParser.h"

#include "base/Exception.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <mutex>

namespace vendrel::io {

using base::ParseException;
using namespace xercesc;

namespace {

constexpr qsizetype maxDocumentSize = 2 << 20;
// Counted in UTF-16 units after entity expansion, whereas the document size is in bytes before it.
constexpr qsizetype maxTreeCharacters = 8 << 20;
constexpr int maxDepth = 256;
constexpr int maxEntityExpansions = 1000;
constexpr qsizetype maxUntrustedEntityLength = 128;

QString toQString(const XMLCh* text)
{
    return QStringView(text).toString();
}

QString withoutPrefix(QStringView name)
{
    // Without a colon indexOf() gives -1 and the whole name stays; "a:b" gives 1 and leaves "b".
    return name.sliced(name.indexOf(u':') + 1).toString();
}

std::unique_ptr<InputSource> sourceOver(const QByteArray& bytes)
{
    // The source points into the bytes without copying them, so they have to outlive it.
    return std::make_unique<MemBufInputSource>(reinterpret_cast<const XMLByte*>(bytes.constData()),
                                               bytes.size(), "document");
}

class TreeBuilder : public DefaultHandler {
public:
    explicit TreeBuilder(const SystemResolver* resolver) : m_resolver(resolver) {}

    std::unique_ptr<XmlElement> takeRoot()
    {
        if (!m_root)
            throw ParseException("The document has no root element");
        return std::move(m_root);
    }

    void startElement(const XMLCh*, const XMLCh*, const XMLCh* name, const Attributes& attributes) override
    {
        if (++m_depth > maxDepth)
            throw ParseException("The elements are nested too deeply");
        auto element = std::make_unique<XmlElement>(withoutPrefix(name));
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            const QStringView attribute(attributes.getQName(i));
            const QStringView value(attributes.getValue(i));
            // Namespace declarations count towards the limit too, although they are dropped below.
            account(attribute.size() + value.size());
            if (attribute != u"xmlns" && !attribute.startsWith(u"xmlns:"))
                element->addAttribute(withoutPrefix(attribute), value.toString());
        }
        if (m_current) {
            m_current = &m_current->appendChild(std::move(element));
        } else {
            m_root = std::move(element);
            m_current = m_root.get();
        }
    }

    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override
    {
        --m_depth;
        // Becomes null when the root closes, which is why characters() checks it.
        m_current = m_current->parent();
    }

    void characters(const XMLCh* text, XMLSize_t length) override
    {
        account(static_cast<qsizetype>(length));
        if (m_current)
            m_current->appendText({text, static_cast<qsizetype>(length)});
    }

    // With a DTD the parser reports white space between elements here; passing it on keeps the
    // text the same as without one.
    void ignorableWhitespace(const XMLCh* text, XMLSize_t length) override { characters(text, length); }

    // Xerces counts no expansions inside a document type, so entities built of entities stop here.
    void internalEntityDecl(const XMLCh* name, const XMLCh* text) override
    {
        const QStringView value(text);
        // Without a resolver, a plain value of 128 characters passes and one of 129 does not.
        if (!m_resolver
            && (value.size() > maxUntrustedEntityLength || value.contains(u'&') || value.contains(u'%')))
            throw ParseException("The entity [" + toQString(name) + "] is not a short plain text");
    }

    InputSource* resolveEntity(const XMLCh* publicId, const XMLCh* systemId) override
    {
        const auto content =
            m_resolver ? m_resolver->resolveEntity(toQString(publicId), toQString(systemId)) : std::nullopt;
        if (!content)
            throw ParseException("The external entity [" + toQString(systemId) + "] is not available");
        // The parser takes ownership of the source, while the bytes stay in m_entities. Growth of
        // that vector moves the QByteArray objects but not the data they point to.
        return sourceOver(m_entities.emplace_back(*content)).release();
    }

    // With validation on, validity errors arrive here and end the parse just as malformed XML
    // does.
    void error(const SAXParseException& problem) override { fatalError(problem); }

    void fatalError(const SAXParseException& problem) override
    {
        throw ParseException(QString("Error on line %1: ").arg(problem.getLineNumber())
                             + toQString(problem.getMessage()));
    }

private:
    void account(qsizetype characters)
    {
        m_characters += characters;
        if (m_characters > maxTreeCharacters)
            throw ParseException("The document expands too much");
    }

    const SystemResolver* m_resolver;
    std::vector<QByteArray> m_entities; ///< What the parser's input sources point into.
    std::unique_ptr<XmlElement> m_root;
    XmlElement* m_current = nullptr;
    int m_depth = 0;
    qsizetype m_characters = 0;
};

} // namespace

std::unique_ptr<XmlElement> parseXml(const QByteArray& document, const SystemResolver* resolver,
                                     ExternalDtd dtd)
{
    if (document.size() > maxDocumentSize)
        throw ParseException("The document is too large");

    // Xerces has to be initialized before its other use, and call_once() keeps threads from doing
    // it twice.
    static std::once_flag initialized;
    std::call_once(initialized, [] { XMLPlatformUtils::Initialize(); });

    TreeBuilder builder(resolver);
    SecurityManager limits;
    limits.setEntityExpansionLimit(maxEntityExpansions);

    // Declared after the builder and the limits, so that it is destroyed before what it points to.
    const std::unique_ptr<SAX2XMLReader> parser(XMLReaderFactory::createXMLReader());
    parser->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgDGXMLScanner));
    parser->setProperty(XMLUni::fgXercesSecurityManager, &limits);
    // Prefixes need no declaration this way, and xmlns attributes reach startElement(), which
    // drops them.
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    parser->setFeature(XMLUni::fgSAX2CoreValidation, dtd == ExternalDtd::Validate);
    // Load and Validate both ask the resolver for the DTD; Load takes its entities and attribute
    // defaults without checking the document against it.
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, dtd != ExternalDtd::Ignore);
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setContentHandler(&builder);
    parser->setDeclarationHandler(&builder);
    parser->setEntityResolver(&builder);
    parser->setErrorHandler(&builder);

    try {
        parser->parse(*sourceOver(document));
    } catch (const XMLException& problem) {
        throw ParseException(toQString(problem.getMessage()));
    } catch (const SAXException& problem) {
        throw ParseException(toQString(problem.getMessage()));
    } catch (const OutOfMemoryException& problem) {
        throw ParseException(toQString(problem.getMessage()));
    }
    return builder.takeRoot();
}

} // namespace vendrel::io
