/*
 * Derives the widgets' colours from the palette and from the background behind them. Caption
 * colours are mixed from the window and highlight colours, with text adjusted until it contrasts.
 */
#include "ui/widgets/Shades.h"

#include <QWidget>

namespace vendrel::ui {

namespace {

// A share of 0 gives the first colour and 1 the second. Alpha is not carried over.
QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

} // namespace

QColor Util::lighter(const QColor& color, int step)
{
    // Clamped, so 250 plus 16 gives 255. A negative step darkens.
    const auto channel = [step](int value) { return std::clamp(value + step, 0, 255); };
    return {channel(color.red()), channel(color.green()), channel(color.blue())};
}

QColor Util::darker(const QColor& color, int step)
{
    return lighter(color, -step);
}

QColor Util::dimmed(const QColor& color)
{
    return {color.red() * 7 / 10, color.green() * 7 / 10, color.blue() * 7 / 10};
}

QColor Util::readableOn(const QColor& background, const QColor& wanted)
{
    constexpr int enoughDifference = 120;
    const int backgroundGrey = qGray(background.rgb());
    // Steps towards the far end of the scale, which is at least 128 away from the background, so
    // the loop always ends. Grey 100 on grey 60 rises by 8 to 180.
    const int step = backgroundGrey < 128 ? 8 : -8;
    QColor color = wanted;
    while (std::abs(qGray(color.rgb()) - backgroundGrey) < enoughDifference)
        color = lighter(color, step);
    return color;
}

CaptionColors::CaptionColors(const QPalette& palette)
{
    // The active group is named, so captions keep their colours in an inactive window.
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    isDark = qGray(window.rgb()) < 128;
    active = mixed(window, highlight, 0.5);
    inactive = Util::darker(window, isDark ? 8 : 24);
    text = Util::readableOn(active, palette.color(QPalette::Active, QPalette::WindowText));
    inactiveText = Util::readableOn(inactive, mixed(text, inactive, 0.25));
    border = mixed(window, text, 0.2);
}

// The same step whitens a dark theme far less: 160 is a share of about 0.16 there and 0.63 in a
// light one.
QColor CaptionColors::sheen(const QColor& color, int step) const
{
    // Adding to each channel would turn a tint cyan as soon as its blue is full.
    return mixed(color, Qt::white, step / (isDark ? 1024.0 : 255.0));
}

QColor backgroundBehind(const QWidget& widget)
{
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        // A backdrop may ask for its own background in turn, so shades add up through nested
        // panels.
        if (const auto* backdrop = dynamic_cast<const Backdrop*>(parent))
            return backdrop->background();
        if (parent->isWindow() || parent->autoFillBackground())
            return parent->palette().color(parent->backgroundRole());
    }
    // Reached when no ancestor settles the colour, as for a widget without a parent.
    return widget.palette().color(QPalette::Window);
}

} // namespace vendrel::ui
