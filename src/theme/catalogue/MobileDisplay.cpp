#include "theme/catalogue/MobileDisplay.h"

#include "base/Debug.h"
#include "base/Exception.h"
#include "base/Installation.h"
#include "base/Text.h"
#include "io/xml/XmlParser.h"

namespace vendrel::theme {

namespace {

std::shared_ptr<drawing::ElementSVG> loadDrawing(const QString& name)
{
    const io::ReferenceResolver resolver;
    const QString path = base::referenceFolder + name;
    auto drawing = std::make_shared<drawing::ElementSVG>(
        QUrl::fromLocalFile(base::Installation::pathOf(path)), base::beforeLastDot(path),
        io::parseXml(base::readReference(name), &resolver));
    // Every view needs these two, so a drawing without them counts as one that cannot be loaded.
    std::ignore = drawing->getSize();
    std::ignore = drawing->getElements();
    return drawing;
}

} // namespace

MobileDisplay::MobileDisplay(const io::XmlElement& description, QString basePath)
    : m_id(description.attribute(u"id").value_or(QString())),
      m_basePath(std::move(basePath)),
      m_svgFileNames(description.childTexts(u"svg"))
{
    if (m_id.isEmpty())
        throw base::IllegalArgumentException("Display Id cannot be empty");
    if (m_svgFileNames.isEmpty())
        throw base::IllegalArgumentException("Display [" + m_id
                                             + "] must have at least one preview svg defined.");
    m_size = {base::parseInt(description.requiredAttribute(u"width")),
              base::parseInt(description.requiredAttribute(u"height"))};
    for (const io::XmlElement* svg : description.children(u"svg"))
        m_svgDescriptions << svg->attribute(u"description").value_or(QString());
}

const drawing::Drawings& MobileDisplay::getElementSVGs()
{
    if (!m_elementSVGs.empty())
        return m_elementSVGs;

    const base::Stopwatch stopwatch;
    base::Debug::println("|\t| Start \tLoader SVG's");
    for (const QString& file : std::as_const(m_svgFileNames)) {
        auto& entry = m_elementSVGs.emplace_back();
        base::printingFailures([&] { entry = loadDrawing(referenceName(m_basePath, file)); });
    }
    base::Debug::println("|\t| Finish \tLoader SVG's in " + stopwatch.seconds());
    return m_elementSVGs;
}

bool MobileDisplay::isMappedToSVG(const QString& id)
{
    return std::ranges::any_of(getElementSVGs(),
                               [&](const auto& drawing) { return drawing && drawing->getElement(id); });
}

} // namespace vendrel::theme
