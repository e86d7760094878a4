/*
 * Works out pixel ownership by drawing the listed elements one after another, isolated, onto a
 * transparent canvas. Whatever is no longer transparent after a step belongs to the element just
 * drawn, which takes it over from an earlier owner, and the overlap matrix notes that takeover.
 * Pixels are wiped as they are claimed, so the canvas is blank again for the next element.
 */
#include "drawing/PixelMap.h"

#include "base/Exception.h"
#include "drawing/ElementSVG.h"
#include "drawing/RenderPass.h"

namespace vendrel::drawing {

using io::XmlElement;

namespace {

using ElementsById = QHash<QString, std::vector<const XmlElement*>>;

/// The elements that the drawing shows where they stand, by their id in any letter case.
void collectShown(const XmlElement& element, ElementsById& found)
{
    if (const QString* id = element.findAttribute(u"id"))
        found[id->toCaseFolded()].push_back(&element);
    if (element.name() == u"defs")
        return;
    for (const auto& child : element.children())
        collectShown(*child, found);
}

} // namespace

PixelMap::PixelMap(ElementSVG& drawing) : m_size(drawing.getSize()), m_count(drawing.getElements().size())
{
    // Indices must fit qint16, and -1 is taken by `nobody`.
    if (m_count > std::numeric_limits<qint16>::max())
        throw base::Exception("The drawing has too many elements with an id");
    m_owners.assign(qsizetype(m_size.width()) * m_size.height(), nobody);
    // One row per earlier element, one column per later one: with 3 elements, 1 under 2 is entry 1
    // * 3 + 2 = 5.
    m_overlaps.assign(m_count * m_count, false);

    ElementsById shown;
    collectShown(drawing.getRootElement(), shown);

    QImage canvas(m_size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    RenderPass pass(painter, drawing);

    qint16 index = 0;
    for (const XmlElement* element : drawing.getElements()) {
        // Ids that differ in letter case share their shapes. An element found just through a `use`
        // into `defs` has no entry here and claims nothing.
        for (const XmlElement* namesake : shown[element->requiredAttribute(u"id").toCaseFolded()]) {
            // Clipping keeps the scan inside the canvas and m_owners, since drawn areas may reach
            // beyond both.
            for (const QRect& area : pass.drawIsolated(*namesake))
                claimAndClear(canvas, area & canvas.rect(), index);
        }
        // Advances even for an element that drew nothing, to stay in step with getElements().
        ++index;
    }
}

void PixelMap::claimAndClear(QImage& canvas, const QRect& area, qint16 element)
{
    qint16 lastCovered = element;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        qint16* owners = m_owners.data() + qsizetype(y) * m_size.width();
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(pixels[x]) == 0)
                continue;
            pixels[x] = 0;
            const qint16 covered = std::exchange(owners[x], element);
            // Skips repeated writes along a run: over owners 2, 2, 2, 5 the matrix is written once
            // for 2 and once for 5.
            if (covered != lastCovered && covered != nobody && covered != element) {
                m_overlaps[covered * m_count + element] = true;
                lastCovered = covered;
            }
        }
    }
}

} // namespace vendrel::drawing
