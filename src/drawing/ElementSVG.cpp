/*
 * Wraps the XML tree of one drawing and answers questions about it by id, by position and by
 * pixel. The constructor indexes the tree by id. getElements() flattens it on first use, and the
 * positions in that list are the numbers that PixelMap stores, so getElementXY() can go from a
 * pixel back to an element. A painting pass feeds updateBorder(), and freeResources() drops the
 * list, the borders and the map together.
 */
#include "drawing/ElementSVG.h"

#include "base/Exception.h"
#include "drawing/PixelMap.h"
#include "drawing/RenderPass.h"
#include "io/image/ImagePool.h"

namespace vendrel::drawing {

using io::XmlElement;

namespace {

// Gives -1 for a missing, malformed or infinite side. The whole text must be a number: "320.7"
// gives 320, but "320px" gives -1.
int sideOf(const XmlElement& root, QStringView name)
{
    bool ok = false;
    const double side = root.attribute(name).value_or(QString()).toDouble(&ok);
    return ok && qIsFinite(side) ? truncated(side) : -1;
}

} // namespace

// The root must not be null. m_rootElement is declared before m_size, so it is already in place
// when sideOf() reads it.
ElementSVG::ElementSVG(QUrl url, QString name, std::unique_ptr<XmlElement> root)
    : m_url(std::move(url)),
      m_name(std::move(name)),
      m_rootElement(std::move(root)),
      m_size(sideOf(*m_rootElement, u"width"), sideOf(*m_rootElement, u"height"))
{
    indexDescendants(*m_rootElement);
}

// Defined here because PixelMap is an incomplete type in the header, and the unique_ptr needs the
// full type to delete it.
ElementSVG::~ElementSVG() = default;

void ElementSVG::indexDescendants(const XmlElement& parent)
{
    for (const auto& child : parent.children()) {
        // Parents come before their children, and an id already present is kept, so the first
        // element in document order wins.
        if (const QString* id = child->findAttribute(u"id"); id && !m_elementsById.contains(*id))
            m_elementsById.insert(*id, child.get());
        indexDescendants(*child);
    }
}

std::unique_ptr<ElementSVG> ElementSVG::snapshot() const
{
    auto copy = std::make_unique<ElementSVG>(m_url, m_name, m_rootElement->clone());
    QHash<QString, QImage> pictures;
    collectPictures(*m_rootElement, pictures);
    // Set even when no picture was found: a filled optional is what keeps the copy's pictureOf()
    // away from the image pool.
    copy->m_heldPictures = pictures;
    return copy;
}

void ElementSVG::collectPictures(const XmlElement& element, QHash<QString, QImage>& pictures) const
{
    const QString* reference = element.name() == u"image" ? element.findAttribute(u"href") : nullptr;
    // The key is the reference as written, not the resolved URL, because pictureOf() looks it up
    // in that form. A picture that fails to load leaves no entry.
    if (reference && !pictures.contains(*reference))
        base::printingFailures([&] { pictures.insert(*reference, pictureOf(*reference)); });
    for (const auto& child : element.children())
        collectPictures(*child, pictures);
}

QImage ElementSVG::pictureOf(const QString& reference) const
{
    // A reference without an entry gives a null QImage here, not an exception.
    if (m_heldPictures)
        return m_heldPictures->value(reference);
    return io::ImagePool::borrowImage(m_url.resolved(QUrl(reference)));
}

QSize ElementSVG::getSize() const
{
    if (m_size.isEmpty())
        throw base::NumberFormatException("The drawing [" + m_name + "] has no usable width and height");
    return m_size;
}

const std::vector<const XmlElement*>& ElementSVG::getElements()
{
    if (m_resourceElements)
        return *m_resourceElements;

    // If collect() throws, m_resourceElements stays empty and the next call walks again.
    int depth = 0;
    std::vector<const XmlElement*> found;
    // Goes backwards because insert() overwrites: for the ids A, B, A the last write for A is
    // position 0, its first.
    collect(*m_rootElement, depth, found);
    for (int index = static_cast<int>(found.size()) - 1; index >= 0; --index)
        m_indexById.insert(found[index]->requiredAttribute(u"id"), index);
    return m_resourceElements.emplace(std::move(found));
}

void ElementSVG::collect(const XmlElement& element, int& depth, std::vector<const XmlElement*>& found) const
{
    const DepthGuard guard(depth);
    if (element.findAttribute(u"id"))
        found.push_back(&element);
    // A `defs` element can be listed itself, but what it holds is reached through a `use`, once
    // for each `use` that leads there.
    if (element.name() == u"defs")
        return;
    for (const auto& child : element.children())
        collect(*child, depth, found);
    if (const XmlElement* target = element.name() == u"use" ? targetOfUse(element) : nullptr)
        collect(*target, depth, found);
}

int ElementSVG::getElementIndex(const QString& id)
{
    // getElements() has to run first, since it fills m_indexById.
    return getElements().empty() ? -1 : m_indexById.value(id, -1);
}

const XmlElement* ElementSVG::targetOfUse(const XmlElement& use) const
{
    auto id = use.attribute(u"xlink");
    if (!id)
        return nullptr;
    // Turns "#lamp" into "lamp", the form in which ids are indexed.
    if (const qsizetype mark = id->indexOf('#'); mark >= 0)
        id->remove(mark, 1);
    return getElement(*id);
}

std::optional<QString> ElementSVG::getAttribute(const QString& id, QStringView name) const
{
    const XmlElement* element = getElement(id);
    return element ? element->attribute(name) : std::nullopt;
}

void ElementSVG::setAttribute(const QString& id, QStringView name, const QString& value)
{
    if (XmlElement* element = m_elementsById.value(id)) {
        element->replaceAttribute(name, value);
        // The map was drawn with the old value. The element list can stay, as its pointers still
        // lead to the same elements.
        m_pixelMap.reset();
    }
}

void ElementSVG::setSelectedResourceId(const std::optional<QString>& id)
{
    // An element inside a `defs` that no `use` reaches has no position and so cannot be selected.
    m_selectedId = id && getElementIndex(*id) >= 0 ? id : std::nullopt;
}

const XmlElement* ElementSVG::getSelectecElement()
{
    return m_selectedId ? getElements()[getElementIndex(*m_selectedId)] : nullptr;
}

QList<QRect> ElementSVG::getSelectedBorders() const
{
    return m_selectedId ? m_borders.value(*m_selectedId) : QList<QRect>();
}

void ElementSVG::updateBorder(const QRect& box, const QString& id)
{
    QList<QRect>& boxes = m_borders[id];
    // The top left corner identifies a box, so repainting in place does not make the list grow,
    // while an element shown at two places keeps two boxes.
    const auto sameCorner = std::ranges::find(boxes, box.topLeft(), &QRect::topLeft);
    if (sameCorner == boxes.end())
        boxes << box;
    else
        *sameCorner = box;
}

QImage ElementSVG::getImage(Indicator indicator)
{
    QImage image(getSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    SVGManager::paint(painter, *this, indicator);
    painter.end();
    return image;
}

const PixelMap& ElementSVG::getPixelMap()
{
    if (!m_pixelMap)
        m_pixelMap = std::make_unique<PixelMap>(*this);
    return *m_pixelMap;
}

const XmlElement* ElementSVG::getElementXY(int x, int y)
{
    // The right and bottom edges are excluded: a width of 320 allows x from 0 to 319.
    if (!QRect({}, m_size).contains(x, y))
        throw base::IndexOutOfBoundsException(QString("(%1, %2) lies outside the drawing").arg(x).arg(y));
    const qint16 owner = getPixelMap().row(y)[x];
    return owner == PixelMap::nobody ? nullptr : getElements()[owner];
}

bool ElementSVG::isOverlapping(const XmlElement& earlier, const XmlElement& later)
{
    const int first = getElementIndex(earlier.requiredAttribute(u"id"));
    const int second = getElementIndex(later.requiredAttribute(u"id"));
    // Both positions are checked first because the map uses them as indices without a check of its
    // own.
    return first >= 0 && second >= 0 && getPixelMap().isOverlapping(first, second);
}

// References obtained from getElements() and getPixelMap() are invalid after this. The selection
// stays.
void ElementSVG::freeResources()
{
    m_resourceElements.reset();
    m_borders.clear();
    m_pixelMap.reset();
}

} // namespace vendrel::drawing
