#pragma once

#include <QPoint>

#include <vector>

namespace vendrel::io {
class XmlElement;
}

namespace vendrel::drawing {

/// Two opposite corners of a drawn element, both included.
struct Box {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    [[nodiscard]] bool holds(QPoint p) const
    {
        return x1 <= p.x() && p.x() <= x2 && y1 <= p.y() && p.y() <= y2;
    }
    bool operator==(const Box&) const = default;
};

/// Learns what lies under a click, during the drawing pass that follows it.
class SVGEvent {
public:
    virtual ~SVGEvent() = default;

    virtual void startClickEvent() {}
    virtual void endClickEvent() {}

    /// Every drawn element.
    virtual void notifyDrawElement(const io::XmlElement&, const Box&) {}

    /// Every drawn element under the point.
    virtual void notifyElementAll(const io::XmlElement&, const Box&) {}

    /// Those of the elements under the point and their ancestors that have an id: each once, in
    /// drawing order, a child before its ancestors.
    virtual void notifyElementAllId(const io::XmlElement&, const Box&) {}
};

/// One listener, its click point in drawing coordinates, and what it was last told.
struct SVGEventInternal {
    SVGEvent* notifyElement = nullptr;
    QPoint mouseXY = {};
    const io::XmlElement* element = nullptr;
    const io::XmlElement* elementFocus = nullptr;
};

using SVGEventInternalGroup = std::vector<SVGEventInternal>;

} // namespace vendrel::drawing
