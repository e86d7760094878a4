/*
 * Paints a drawing and, in the same pass, learns where its elements lie. The Reporter receives the
 * box of each shape from RenderPass, stores it in the drawing as a border and tells the click
 * listeners what lies under their points. Once the pass is over, the selection frame is drawn from
 * the borders just stored. The colour and opacity parsers turn attribute text into values and
 * throw on malformed numbers.
 */
#include "drawing/SVGManager.h"

#include "base/Exception.h"
#include "base/Text.h"
#include "drawing/ElementSVG.h"
#include "drawing/RenderPass.h"

#include <QPainter>
#include <QSet>

#include <atomic>

namespace vendrel::drawing {

using io::XmlElement;

namespace {

// Shared by all drawings in the process, and atomic because drawings may be painted on different
// threads.
std::atomic_bool enableIndicator = true;
std::atomic_uint strokeCounter = 0;

int componentOf(double value)
{
    // The limits allow for the fraction that is dropped below: -0.5 gives 0 and 255.9 gives 255.
    if (value <= -1 || value >= 256)
        throw base::IllegalArgumentException("Colour component out of range: " + base::decimalText(value));
    return static_cast<int>(value);
}

/// Receives every drawn element of a visible pass.
class Reporter {
public:
    // Keeps references, so the drawing and the clicks must outlive the pass that holds this
    // object.
    Reporter(ElementSVG& drawing, SVGEventInternalGroup& clicks) : m_drawing(drawing), m_clicks(clicks) {}

    void operator()(const XmlElement& element, const Box& box)
    {
        // A shape without an id counts towards its nearest ancestor that has one, so selecting a
        // group frames its shapes. Both corners belong to the box, so the width is one less than
        // the pixels covered: 10 to 19 gives 9.
        if (const QString* id = inheritedAttribute(element, u"id"))
            m_drawing.updateBorder(QRect(box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1), *id);
        for (SVGEventInternal& click : m_clicks) {
            click.notifyElement->notifyDrawElement(element, box);
            if (box.holds(click.mouseXY))
                reportHit(click, element, box);
        }
    }

private:
    void reportHit(SVGEventInternal& click, const XmlElement& element, const Box& box)
    {
        click.notifyElement->notifyElementAll(element, box);
        // Climbs from the shape to the root. A group is told when the first of its shapes is hit,
        // and m_reported keeps it from being told again for the next one.
        for (const XmlElement* holder = &element; holder; holder = holder->parent()) {
            if (!holder->findAttribute(u"id") || m_reported.contains(holder))
                continue;
            click.elementFocus = &element;
            click.element = holder;
            click.notifyElement->notifyElementAllId(*holder, box);
            m_reported.insert(holder);
        }
    }

    ElementSVG& m_drawing;
    SVGEventInternalGroup& m_clicks;
    QSet<const XmlElement*> m_reported;
};

void paintIndicator(QPainter& painter, const ElementSVG& drawing)
{
    // Qt counts dashes in pen widths: this is 3 pixels on and 2 off.
    constexpr double width = 3;
    QPen pen(Qt::white, width, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(2);
    pen.setDashPattern({3 / width, 2 / width});
    // The offset runs through 1, 2 and 0 pixels on successive paintings, which makes the dashes
    // appear to move.
    pen.setDashOffset(++strokeCounter % 3 / width);

    const PainterStateGuard guard(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // White combined by exclusive or inverts what lies beneath, so the frame shows on both dark
    // and light ground.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QRect& box : drawing.getSelectedBorders()) {
        // A negative size means that the box extends left or up from its corner: x 50 with width
        // -20 starts at 50 - 20 - 1 = 29 and is 21 wide. The limits hold the frame inside the
        // drawing: at a width of 320 its right side goes no further than 317.
        const int left = std::max(box.x() + std::min(box.width(), 0) - 1, 1);
        const int top = std::max(box.y() + std::min(box.height(), 0) - 1, 1);
        const int boxWidth = std::min(std::abs(box.width()) + 1, drawing.getWidth() - 3 - left);
        const int boxHeight = std::min(std::abs(box.height()) + 1, drawing.getHeight() - 3 - top);
        if (boxWidth >= 0 && boxHeight >= 0)
            painter.drawRect(left, top, boxWidth, boxHeight);
    }
}

} // namespace

void SVGManager::paint(QPainter& painter, ElementSVG& drawing, Indicator indicator,
                       SVGEventInternalGroup clicks)
{
    for (const SVGEventInternal& click : clicks)
        click.notifyElement->startClickEvent();
    // The pass is a temporary, so the painter's state is restored at the end of this statement,
    // before the frame is drawn. The borders that the frame needs are also complete by then.
    RenderPass(painter, drawing, Reporter(drawing, clicks)).drawAllSVG(drawing.getRootElement());
    for (const SVGEventInternal& click : clicks)
        click.notifyElement->endClickEvent();

    if (indicator == Indicator::WhenEnabled && enableIndicator)
        paintIndicator(painter, drawing);
}

void SVGManager::setEnableIndicator(bool enable)
{
    enableIndicator = enable;
}

bool SVGManager::isEnableIndicator()
{
    return enableIndicator;
}

QColor SVGManager::colorSVG(const QString& text)
{
    QString value = text.toLower();
    // Lets "rgb (1, 2, 3)" match the opening "rgb(". numbersIn() skips the white space that
    // remains between the numbers.
    if (const qsizetype blank = value.indexOf(' '); blank >= 0)
        value.remove(blank, 1);

    if (value == u"none")
        return {0, 0, 0, 0};
    if (value.contains(u"rgb")) {
        const std::vector<double> parts = numbersIn(argumentsOf(u"rgb(", value), 3);
        return {componentOf(parts[0]), componentOf(parts[1]), componentOf(parts[2])};
    }
    if (value.contains('#')) {
        bool ok = false;
        const QRgb rgb = value.remove('#').toUInt(&ok, 16);
        if (!ok)
            throw base::NumberFormatException("Not a colour: \"" + text + '"');
        // fromRgb() ignores the alpha bits, so "#ff8000" comes out opaque.
        return QColor::fromRgb(rgb);
    }
    // Text in none of the forms above, such as a colour name, gives black.
    return Qt::black;
}

// No opacity in the style gives nullopt, which callers can tell from an opacity of 0. "opacity:
// 0.5" gives 127.5, cut to 127.
std::optional<int> SVGManager::alphaOfStyle(const QString& style)
{
    constexpr QStringView declaration = u"opacity:";
    const QString packed = QString(style).remove(' ');
    // Searches without the colon, so that a style with the word but no "opacity:" is reported as
    // malformed instead of passing as one without opacity.
    if (!packed.contains(declaration.chopped(1)))
        return std::nullopt;
    const qsizetype start = packed.indexOf(declaration);
    if (start < 0)
        throw base::NumberFormatException("No opacity value in \"" + style + '"');
    return componentOf(base::parseDouble(QStringView(packed).sliced(start + declaration.size())) * 255);
}

} // namespace vendrel::drawing
