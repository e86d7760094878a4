#pragma once

#include "drawing/SVGEvent.h"

#include <QColor>

#include <optional>

class QPainter;

namespace vendrel::drawing {

class ElementSVG;

enum class Indicator { WhenEnabled, Never };

/// Draws the display drawings, a small subset of SVG. Each pass has its own state, so different
/// drawings can be painted on different threads at once.
class SVGManager {
public:
    SVGManager() = delete;

    /// One full pass, which also records the elements' boxes in `drawing` and reports to `clicks`.
    /// Then the selection indicator, whose dashes move on by one pixel every time.
    static void paint(QPainter& painter, ElementSVG& drawing, Indicator indicator = Indicator::WhenEnabled,
                      SVGEventInternalGroup clicks = {});

    static void setEnableIndicator(bool enable);
    [[nodiscard]] static bool isEnableIndicator();

    /// "none", "rgb(r,g,b)" or "#rrggbb"; anything else is black. Throws IllegalArgumentException.
    [[nodiscard]] static QColor colorSVG(const QString& text);

    /// The alpha that a style asks for, if any; the opacity must be its last declaration. Throws
    /// IllegalArgumentException.
    [[nodiscard]] static std::optional<int> alphaOfStyle(const QString& style);
};

} // namespace vendrel::drawing
