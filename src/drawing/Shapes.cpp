/*
 * Draws the single shapes of a render pass with QPainter. Each shape method works out its box,
 * reports it through notify(), takes its paint from the element and passes touch() the area it may
 * cover. The take methods look up colour, opacity, stroke and font, partly through the element's
 * ancestors, and leave the result in m_color, m_strokeWidth and the painter. These outlive the
 * element and takeStroke() falls back on them, so the order of calls, and of elements, can change
 * the picture.
 */
#include "drawing/RenderPass.h"

#include "base/Exception.h"
#include "drawing/ElementSVG.h"
#include "drawing/SVGManager.h"

#include <QScopedValueRollback>

namespace vendrel::drawing {

using io::XmlElement;

namespace {

// Shared by the pen and by the margin that fillAndOutline() reports, so the two stay in step.
constexpr int miterLimit = 10;

// The far corner lies one past the last pixel, unlike QRect::right() and bottom(): x 10 with width
// 5 gives 15, not 14.
Box cornersOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

QRect grown(const QRect& rect, int margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

/// Shrinks the picture into the box, keeping its proportions.
QSize fitted(QSize picture, QSize box)
{
    // A picture of 200 x 100 in a box of 50 x 50 has an excess of 0.75 and becomes 50 x 25. The
    // height is then checked on that result. A smaller picture is never enlarged.
    if (box.width() < picture.width()) {
        const double excess = double(picture.width() - box.width()) / picture.width();
        picture = {box.width(), truncated(picture.height() * (1 - excess))};
    }
    if (box.height() < picture.height()) {
        const double excess = double(picture.height() - box.height()) / picture.height();
        picture = {truncated(picture.width() * (1 - excess)), box.height()};
    }
    return picture;
}

} // namespace

// The nearest style that states an opacity wins, from the element outwards. Opacities of several
// ancestors are not multiplied, and without one the colour is opaque.
void RenderPass::takeOpacity(const XmlElement& element)
{
    for (const XmlElement* holder = &element; holder; holder = holder->parent()) {
        const QString* style = holder->findAttribute(u"style");
        if (const auto alpha = style ? SVGManager::alphaOfStyle(*style) : std::nullopt)
            return m_color.setAlpha(*alpha);
    }
    m_color.setAlpha(255);
}

void RenderPass::takeFillColor(const XmlElement& element)
{
    const QString* fill = inheritedAttribute(element, u"fill");
    m_color = fill ? SVGManager::colorSVG(*fill) : Qt::black;
    // A transparent fill must skip this, since takeOpacity() would overwrite its alpha of 0.
    if (m_color.alpha() != 0)
        takeOpacity(element);
}

/// Sets the pen. What the element does not say stays as the previous step left it.
void RenderPass::takeStroke(const XmlElement& element)
{
    // The nearest holder of the attribute decides. If there is none, m_strokeWidth keeps its
    // value.
    for (const XmlElement* holder = &element; holder; holder = holder->parent()) {
        if (!holder->findAttribute(u"stroke-width"))
            continue;
        const int width = rounded(*holder, u"stroke-width");
        if (width < 0)
            throw base::IllegalArgumentException("Negative stroke width");
        m_strokeWidth = width;
        break;
    }

    const QString* stroke = inheritedAttribute(element, u"stroke");
    if (stroke)
        m_color = SVGManager::colorSVG(*stroke);
    if (!stroke || m_color.alpha() != 0)
        takeOpacity(element);

    // A transparent stroke becomes NoPen, so callers may still issue their drawing calls and no
    // outline appears.
    QPen pen(m_color, m_strokeWidth, m_color.alpha() == 0 ? Qt::NoPen : Qt::SolidLine, Qt::SquareCap,
             Qt::SvgMiterJoin);
    pen.setMiterLimit(miterLimit);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void RenderPass::takeFont(const XmlElement& element)
{
    // Font attributes are read from the element itself, not from its ancestors as fill and stroke
    // are.
    const auto numberOr = [&](QStringView name, int fallback) {
        return element.findAttribute(name) ? rounded(element, name) : fallback;
    };
    // The default size of 10 gives 9 pixels. The lower bound keeps the size valid, as QFont needs
    // a pixel size above 0.
    const int pixelSize = std::max(numberOr(u"font-size", 10) - 1, 1);
    const bool bold = numberOr(u"font-weight", 400) >= 600;

    // Fonts are kept by size and weight, so each combination is set up once.
    const auto [entry, isNew] = m_fonts.try_emplace({pixelSize, bold});
    QFont& font = entry->second;
    if (isNew) {
        // One family everywhere, so that the contrast check gives the same result on every desktop.
        font.setFamilies({"DejaVu Sans"});
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        font.setItalic(false);
        font.setStyleStrategy(QFont::NoAntialias);
    }
    m_painter.setFont(font);
}

void RenderPass::drawSVGRect(const XmlElement& element)
{
    const QRect rect = boxOf(element);
    notify(element, cornersOf(rect));
    touch(rect);

    takeFillColor(element);
    if (rect.isValid())
        m_painter.fillRect(rect, m_color);
    // Without a stroke attribute the outline takes the fill colour that m_color holds by now.
    takeStroke(element);
    if (!rect.isValid() || m_color.alpha() == 0)
        return;
    touch(grown(rect, m_strokeWidth));
    // Qt would outline a thin rectangle twice over, and a single pixel not at all.
    if (rect.width() == 1 || rect.height() == 1)
        m_painter.drawLine(rect.topLeft(), rect.bottomRight());
    else
        m_painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// Calls `drawShape` once for the fill without a pen, then again for the outline without a brush,
// unless the stroke is transparent.
void RenderPass::fillAndOutline(const XmlElement& element, const QRect& area,
                                const std::function<void()>& drawShape)
{
    const QColor saved = m_color;
    takeFillColor(element);
    touch(area);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(m_color);
    drawShape();

    // Puts the earlier colour back, so that a missing stroke attribute does not pick up the fill
    // colour.
    m_color = saved;
    // The width is 1 unless the element or an ancestor states one, and it is 1 again afterwards,
    // even if takeStroke() throws.
    m_strokeWidth = 1;
    const QScopedValueRollback plainStroke(m_strokeWidth);
    takeStroke(element);
    if (m_color.alpha() == 0)
        return;
    // Sharp corners can reach far beyond the shape: a width of 3 gives a margin of 30.
    if (m_strokeWidth > 1)
        touch(grown(area, m_strokeWidth * miterLimit));
    drawShape();
}

void RenderPass::drawSVGEllipse(const XmlElement& element)
{
    // "rx" and "ry" are the size of the box less one, not radii.
    const int width = truncated(getValue(element, u"rx") + 1);
    const int height = truncated(getValue(element, u"ry") + 1);
    // With 5 for "cx" and 9 for "rx" the width is 10 and the left edge 5 + 0.5 - 5 = 0.5,
    // truncated to 0, so the box covers pixels 0 to 9.
    const QRect box(truncated(getValue(element, u"cx") + 0.5 - width / 2.0),
                    truncated(getValue(element, u"cy") + 0.5 - height / 2.0), width, height);
    notify(element, cornersOf(box));
    fillAndOutline(element, box, [&] {
        if (box.isValid())
            m_painter.drawEllipse(box);
    });
}

void RenderPass::drawSVGLine(const XmlElement& element)
{
    const Box ends{rounded(element, u"x1"), rounded(element, u"y1"), rounded(element, u"x2"),
                   rounded(element, u"y2")};
    notify(element, ends);

    // This line's width must not carry over to the next element.
    const QScopedValueRollback earlierStroke(m_strokeWidth);
    takeStroke(element);
    // span() accepts the end points in either order, so a line drawn leftwards or upwards also
    // gives a proper rectangle.
    touch(grown(QRect::span({ends.x1, ends.y1}, {ends.x2, ends.y2}), m_strokeWidth));
    m_painter.drawLine(ends.x1, ends.y1, ends.x2, ends.y2);
}

void RenderPass::drawSVGPolygon(const XmlElement& element)
{
    const std::vector<double> numbers = numbersIn(element.requiredAttribute(u"points"), 2);
    QPolygon polygon;
    // Takes the numbers in pairs; an odd one at the end is ignored.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        polygon << QPoint(truncated(numbers[i]), truncated(numbers[i + 1]));

    const QRect bounds = polygon.boundingRect();
    notify(element, {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()});
    fillAndOutline(element, bounds, [&] { m_painter.drawPolygon(polygon); });
}

void RenderPass::drawSVGText(const XmlElement& element)
{
    const QPoint start(rounded(element, u"x"), rounded(element, u"y"));
    const QString text = (element.children().empty() ? element : *element.children().front()).textContent();
    // A failure here is printed, and the text is drawn in the font the painter already has.
    base::printingFailures([&] { takeFont(element); });
    takeFillColor(element);
    m_painter.setPen(m_color);
    m_painter.drawText(start, text);

    const QFontMetrics metrics = m_painter.fontMetrics();
    const int height = metrics.height();
    // `start` is on the baseline. With y 100 and a height of 12 the box covers rows 91 to 102, a
    // little below the baseline.
    const QRect line(start.x(), start.y() - height + 3, metrics.horizontalAdvance(text), height);
    // Accents, descenders and slanted letters reach beyond the line's box.
    touch(grown(line, height / 2));
    notify(element, cornersOf(line));
}

void RenderPass::drawSVGImage(const XmlElement& element)
{
    const QRect box = boxOf(element);
    notify(element, cornersOf(box));

    const QString& reference = element.requiredAttribute(u"href");
    const QImage picture = m_drawing.pictureOf(reference);
    if (picture.isNull())
        throw base::IOException("[" + reference + "] is not a picture");

    const QSize size = fitted(picture.size(), box.size());
    // Centres the picture in its box.
    const QRect target(
        {box.x() + box.width() / 2 - size.width() / 2, box.y() + box.height() / 2 - size.height() / 2}, size);
    // A very flat or narrow picture can shrink to a side of 0, which leaves nothing to draw.
    if (!target.isValid())
        return;
    touch(target);
    m_painter.drawImage(target, picture);
}

} // namespace vendrel::drawing
