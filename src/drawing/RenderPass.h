#pragma once

#include "base/Exception.h"
#include "drawing/SVGEvent.h"
#include "io/xml/XmlElement.h"

#include <QPainter>

#include <functional>

namespace vendrel::drawing {

class ElementSVG;

/// The attribute's value on the element or else on its nearest ancestor; null when none has it.
[[nodiscard]] const QString* inheritedAttribute(const io::XmlElement& element, QStringView name);

/// What stands between `opening`, such as "rgb(", and the next ")". Throws NumberFormatException.
[[nodiscard]] QStringView argumentsOf(QStringView opening, QStringView text);

/// Numbers between commas and white space. Throws NumberFormatException, also for too few.
[[nodiscard]] std::vector<double> numbersIn(QStringView text, std::size_t atLeast);

/// The walk has gone so deep that references must lead into their own subtree.
class EndlessWalk : public base::Exception {
public:
    using base::Exception::Exception;
};

/// Counts one level of a walk, and throws EndlessWalk when references make the walk endless.
class DepthGuard {
public:
    explicit DepthGuard(int& depth);
    ~DepthGuard() { --m_depth; }
    Q_DISABLE_COPY_MOVE(DepthGuard)

private:
    int& m_depth;
};

class PainterStateGuard {
public:
    explicit PainterStateGuard(QPainter& painter) : m_painter(painter) { painter.save(); }
    ~PainterStateGuard() { m_painter.restore(); }
    Q_DISABLE_COPY_MOVE(PainterStateGuard)

private:
    QPainter& m_painter;
};

/// One walk over a drawing. Colour, stroke width and font carry over from shape to shape, which the
/// drawings rely on. A shape that cannot be drawn is printed and skipped; a malformed transform throws.
class RenderPass {
public:
    using Observer = std::function<void(const io::XmlElement&, const Box&)>;

    /// `observer` gets each drawn element with its box on the surface.
    RenderPass(QPainter& painter, const ElementSVG& drawing, Observer observer = {});

    /// Draws the element and its subtree.
    void drawAllSVG(const io::XmlElement& element);

    /// Draws only the element and its subtree, where its ancestors place it. Gives areas of the
    /// surface outside which nothing changed.
    std::vector<QRect> drawIsolated(const io::XmlElement& element);

private:
    struct Placement {
        QPointF offset;
        double rotation = 0; ///< In radians.
    };

    template <typename Step>
    void withTransformOf(const io::XmlElement& element, const Step& step);
    void walk(const io::XmlElement& element, bool startInBlack);
    void drawSVG(const io::XmlElement& element);
    void drawSVGUse(const io::XmlElement& element);
    void notify(const io::XmlElement& element, const Box& box);
    void touch(const QRect& area);

    /// A number with optional "px", or a percentage of the drawing's size.
    [[nodiscard]] double getValue(const io::XmlElement& element, QStringView name) const;
    [[nodiscard]] int rounded(const io::XmlElement& element, QStringView name) const;
    [[nodiscard]] QRect boxOf(const io::XmlElement& element) const;

    // In Shapes.cpp.
    void drawSVGRect(const io::XmlElement& element);
    void drawSVGEllipse(const io::XmlElement& element);
    void drawSVGLine(const io::XmlElement& element);
    void drawSVGPolygon(const io::XmlElement& element);
    void drawSVGText(const io::XmlElement& element);
    void drawSVGImage(const io::XmlElement& element);
    void fillAndOutline(const io::XmlElement& element, const QRect& area,
                        const std::function<void()>& drawShape);
    void takeFillColor(const io::XmlElement& element);
    void takeStroke(const io::XmlElement& element);
    void takeOpacity(const io::XmlElement& element);
    void takeFont(const io::XmlElement& element);

    QPainter& m_painter;
    PainterStateGuard m_callersState;
    const ElementSVG& m_drawing;
    Observer m_observer;
    std::vector<QRect>* m_touched = nullptr;
    Placement m_placement;
    int m_depth = 0;
    int m_useNesting = 0;          ///< How many `use` targets are being drawn inside each other.
    bool m_abandoningUses = false; ///< The walk leaves them all, up to the outermost.

    QColor m_color = Qt::white;
    int m_strokeWidth = 1;
    std::map<std::pair<int, bool>, QFont> m_fonts; ///< By pixel size and boldness.
};

/// Drops the fraction. Coordinates beyond any display are cut back so that sums of them cannot overflow.
[[nodiscard]] inline int truncated(double value)
{
    constexpr double limit = 30'000;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

} // namespace vendrel::drawing
