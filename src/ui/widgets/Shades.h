#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace vendrel::ui {

/// Colour arithmetic. The results are opaque.
namespace Util {

[[nodiscard]] QColor lighter(const QColor& color, int step = 16);
[[nodiscard]] QColor darker(const QColor& color, int step = 16);

/// Each channel times 0.7.
[[nodiscard]] QColor dimmed(const QColor& color);

/// `wanted`, moved towards black or white as far as it takes to be read on `background`.
[[nodiscard]] QColor readableOn(const QColor& background, const QColor& wanted);

} // namespace Util

/// The colours of title bars and tabs, derived from the palette's highlight.
struct CaptionColors {
    explicit CaptionColors(const QPalette& palette);

    /// The light end of a gradient. A dark palette takes a smaller step, to keep its light text readable.
    [[nodiscard]] QColor sheen(const QColor& color, int step) const;

    bool isDark;
    QColor active;
    QColor inactive;
    QColor text;
    QColor inactiveText;
    QColor border;
};

/// A widget that paints its own background colour.
class Backdrop {
public:
    [[nodiscard]] virtual QColor background() const = 0;

protected:
    ~Backdrop() = default;
};

/// The colour that shows through `widget` where it paints nothing.
[[nodiscard]] QColor backgroundBehind(const QWidget& widget);

} // namespace vendrel::ui
