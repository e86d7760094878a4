#pragma once

#include "ui/widgets/Shades.h"

#include <QFont>
#include <QMargins>

#include <optional>

class QPainter;

namespace vendrel::ui {

/// A frame with a title bar. A colour that is not set follows the palette.
struct FramePanelBorder {
    static constexpr int DEFAULT_TITLE_HEIGHT = 20;

    int titleHeight = DEFAULT_TITLE_HEIGHT;
    QString title;
    QFont titleFont;
    bool active = true;
    std::optional<QColor> activeBackground;
    std::optional<QColor> activeForeground;
    std::optional<QColor> inactiveBackground;
    std::optional<QColor> inactiveForeground;
    std::optional<QColor> border;

    [[nodiscard]] QMargins insets() const { return {2, titleHeight + 1, 2, 2}; }

    /// The least width at which the whole title shows.
    [[nodiscard]] int titleWidth() const;

    void paintBorder(QPainter& painter, const QRect& rect, const CaptionColors& captions) const;
};

/// One pixel in the painter's pen.
struct LineBorder {
    static constexpr QMargins insets{};
    static void paintBorder(QPainter& painter, const QRect& rect);
};

/// A rounded-looking bar of seven greys.
struct BarBorder {
    static constexpr QMargins insets{7, 7, 7, 7};
    static void paintBorder(QPainter& painter, const QRect& rect);
};

/// A soft relief in bluish greys.
struct XPBorder {
    static constexpr QMargins insets{16, 16, 16, 16};
    static void paintBorder(QPainter& painter, const QRect& rect);
};

} // namespace vendrel::ui
