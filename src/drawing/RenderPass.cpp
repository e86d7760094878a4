/*
 * Walks a subtree of the drawing and paints its shapes, choosing the drawing method by element
 * name. A transform goes both to the painter and to m_placement: the painter places the pixels,
 * while notify() uses m_placement to compute the boxes for the observer. drawIsolated() runs the
 * same walk for one element under its ancestors' transforms and collects the areas reported
 * through touch(). A `use` starts a nested walk at its target, and DepthGuard stops references
 * that run in circles.
 */
#include "drawing/RenderPass.h"

#include "base/Exception.h"
#include "base/Text.h"
#include "drawing/ElementSVG.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QtMath>

namespace vendrel::drawing {

using io::XmlElement;

const QString* inheritedAttribute(const XmlElement& element, QStringView name)
{
    for (const XmlElement* holder = &element; holder; holder = holder->parent()) {
        if (const QString* value = holder->findAttribute(name))
            return value;
    }
    return nullptr;
}

// For "rgb(1,2,3)" the bracket is at 9 and the opening is 4 long, which leaves "1,2,3". The result
// is a view into `text`, which must outlive it.
QStringView argumentsOf(QStringView opening, QStringView text)
{
    const qsizetype start = text.indexOf(opening);
    const qsizetype end = start < 0 ? -1 : text.indexOf(u')', start);
    if (end < 0)
        throw base::NumberFormatException("No " + opening.toString() + "...) in \"" + text.toString() + '"');
    return text.first(end).sliced(start + opening.size());
}

std::vector<double> numbersIn(QStringView text, std::size_t atLeast)
{
    const auto isSeparator = [](QChar c) { return c == u',' || c.isSpace(); };
    std::vector<double> numbers;
    numbers.reserve(atLeast);
    const auto* end = text.begin();
    while (true) {
        // A run of separators counts as one, so "10, 20" gives two numbers. Numbers beyond
        // `atLeast` are kept.
        const auto* start = std::find_if_not(end, text.end(), isSeparator);
        if (start == text.end())
            break;
        end = std::find_if(start, text.end(), isSeparator);
        numbers.push_back(base::parseDouble({start, end}));
    }
    if (numbers.size() < atLeast)
        throw base::NumberFormatException("Too few numbers in \"" + text.toString() + '"');
    return numbers;
}

DepthGuard::DepthGuard(int& depth) : m_depth(depth)
{
    // Checked before counting, because the destructor does not run when the constructor throws.
    // Depths 0 to 100 pass, so 101 levels can be open at once.
    if (depth > 100)
        throw EndlessWalk("level of svg tree > 100");
    ++depth;
}

// m_callersState saves the painter before the hints change here, and restores it when the pass is
// destroyed.
RenderPass::RenderPass(QPainter& painter, const ElementSVG& drawing, Observer observer)
    : m_painter(painter), m_callersState(painter), m_drawing(drawing), m_observer(std::move(observer))
{
    // Smoothed edges would count as contrast conflicts.
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform, false);
}

// Runs `step` under the element's transform and takes the transform back afterwards, also when
// `step` throws. Just the transform is restored, not the whole painter state, so that colour,
// stroke and font still carry over to later shapes.
template <typename Step>
void RenderPass::withTransformOf(const XmlElement& element, const Step& step)
{
    const QString* attribute = element.findAttribute(u"transform");
    if (!attribute)
        return step();

    const QString transform = QString(*attribute).remove(' ');
    const QScopedValueRollback outerPlacement(m_placement);
    const auto restoreSurface =
        qScopeGuard([this, outer = m_painter.transform()] { m_painter.setTransform(outer); });
    // The translation is applied before the rotation, whatever their order in the attribute.
    if (transform.contains(u"translate")) {
        const std::vector<double> offset = numbersIn(argumentsOf(u"translate(", transform), 2);
        m_painter.translate(offset[0], offset[1]);
        m_placement.offset += QPointF(offset[0], offset[1]);
    }
    if (transform.contains(u"rotate")) {
        const double degrees = base::parseDouble(argumentsOf(u"rotate(", transform));
        m_painter.rotate(degrees);
        m_placement.rotation += qDegreesToRadians(degrees);
    }
    step();
}

void RenderPass::drawAllSVG(const XmlElement& element)
{
    walk(element, false);
}

std::vector<QRect> RenderPass::drawIsolated(const XmlElement& element)
{
    std::vector<QRect> touched;
    // m_touched points to a local vector, so it must be reset before this method returns.
    const QScopedValueRollback collecting(m_touched, &touched);

    std::function<void()> step = [&] { walk(element, true); };
    for (const XmlElement* ancestor = element.parent(); ancestor; ancestor = ancestor->parent()) {
        // Wraps from the inside out: the parent's transform goes around the walk, the
        // grandparent's around that. The outermost one is therefore applied first, as in a walk
        // from the root.
        if (ancestor->findAttribute(u"transform"))
            step = [this, ancestor, inner = std::move(step)] { withTransformOf(*ancestor, inner); };
    }
    step();
    return touched;
}

void RenderPass::walk(const XmlElement& element, bool startInBlack)
{
    const DepthGuard guard(m_depth);
    withTransformOf(element, [&] {
        // Keeps the colour of the previous element out of an isolated drawing. Inside the target
        // of a `use` colours carry over again, as drawSVGUse() goes through drawAllSVG().
        if (startInBlack)
            m_color = Qt::black;
        drawSVG(element);
        if (element.name() == u"defs")
            return;
        for (const auto& child : element.children()) {
            // Lets an abandoned walk unwind without drawing the remaining siblings.
            if (m_abandoningUses)
                return;
            walk(*child, startInBlack);
        }
    });
}

void RenderPass::drawSVG(const XmlElement& element)
{
    using Drawer = void (RenderPass::*)(const XmlElement&);
    static constexpr std::pair<QStringView, Drawer> drawers[] = {
        {u"rect", &RenderPass::drawSVGRect},       {u"text", &RenderPass::drawSVGText},
        {u"image", &RenderPass::drawSVGImage},     {u"line", &RenderPass::drawSVGLine},
        {u"ellipse", &RenderPass::drawSVGEllipse}, {u"polygon", &RenderPass::drawSVGPolygon},
        {u"use", &RenderPass::drawSVGUse},
    };
    // A name that is not in the table, such as "g", draws nothing itself, but walk() still visits
    // its children.
    for (const auto& drawer : drawers) {
        if (element.name() == drawer.first)
            base::printingFailures([&] { (this->*drawer.second)(element); });
    }
}

void RenderPass::drawSVGUse(const XmlElement& element)
{
    const XmlElement* target = m_drawing.targetOfUse(element);
    if (!target)
        return;
    {
        const QScopedValueRollback nesting(m_useNesting, m_useNesting + 1);
        try {
            // The target is drawn under the transforms in force at the `use`, not under those of
            // the target's own ancestors.
            drawAllSVG(*target);
        } catch (const EndlessWalk&) {
            // With two references to an ancestor, each level would draw the levels below it twice over.
            m_abandoningUses = true;
        } catch (const base::Exception&) { // NOLINT(bugprone-empty-catch)
            // A reference into its own subtree would be reported at every level of every pass.
        }
    }
    // The inner block has restored the nesting count by now, so it is 0 just for the outermost
    // `use`. Clearing the flag any deeper would let the endless walk resume.
    if (m_useNesting == 0)
        m_abandoningUses = false;
}

// Rotates both corners, then shifts them. With a rotation of 90 degrees and an offset of (100,
// 50), the corner (10, 0) becomes (0, 10) and then (100, 60). Rotation can put the second corner
// left of or above the first, so receivers must cope with negative sizes.
void RenderPass::notify(const XmlElement& element, const Box& box)
{
    if (!m_observer)
        return;
    const double sine = std::sin(m_placement.rotation);
    const double cosine = std::cos(m_placement.rotation);
    const auto placed = [&](int x, int y) {
        return QPoint(truncated(truncated(x * cosine - y * sine) + m_placement.offset.x()),
                      truncated(truncated(x * sine + y * cosine) + m_placement.offset.y()));
    };
    const QPoint first = placed(box.x1, box.y1);
    const QPoint second = placed(box.x2, box.y2);
    m_observer(element, {first.x(), first.y(), second.x(), second.y()});
}

void RenderPass::touch(const QRect& area)
{
    // Reported areas may be too large but not too small: PixelMap would leave a missed pixel on
    // its canvas and could credit it to a later element.
    constexpr QMargins roundingSlack(2, 2, 2, 2);
    if (m_touched)
        m_touched->push_back(m_painter.transform().mapRect(area) + roundingSlack);
}

// "12px" gives 12, and "50%" for x in a drawing 320 wide gives 160. For names other than the four
// below, a percentage gives its bare number.
double RenderPass::getValue(const XmlElement& element, QStringView name) const
{
    const QString& attribute = element.requiredAttribute(name);
    if (std::ranges::none_of(attribute, [](QChar c) { return c == u'p' || c == u'%'; }))
        return base::parseDouble(attribute);

    const double number = base::parseDouble(QString(attribute).remove("px").remove('%'));
    if (!attribute.contains('%'))
        return number;
    if (name == u"width" || name == u"x")
        return number / 100 * m_drawing.getWidth();
    if (name == u"height" || name == u"y")
        return number / 100 * m_drawing.getHeight();
    return number;
}

int RenderPass::rounded(const XmlElement& element, QStringView name) const
{
    // Adding a half before the fraction is dropped rounds values from 0 up to the nearest: 2.4
    // gives 2 and 2.5 gives 3.
    return truncated(getValue(element, name) + 0.5);
}

QRect RenderPass::boxOf(const XmlElement& element) const
{
    // The four values are rounded separately: x 10.4 and width 5.4 give 10 and 5.
    return {rounded(element, u"x"), rounded(element, u"y"), rounded(element, u"width"),
            rounded(element, u"height")};
}

} // namespace vendrel::drawing
