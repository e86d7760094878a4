/*
 * Draws frames straight onto a painter, most of them as one-pixel rings from the outside in. The
 * insets in the header tell how much room the content must leave, so they have to change together
 * with the drawing here.
 */
#include "ui/widgets/Borders.h"

#include <QPainter>

namespace vendrel::ui {

namespace {

constexpr int titleIndent = 7;

// The number of colours is the thickness in pixels. The rectangle is a copy, so shrinking it does
// not affect the caller.
void paintRings(QPainter& painter, QRect rect, std::initializer_list<QColor> colors)
{
    painter.save();
    for (const QColor& color : colors) {
        painter.setPen(color);
        LineBorder::paintBorder(painter, rect);
        rect.adjust(1, 1, -1, -1);
    }
    painter.restore();
}

} // namespace

int FramePanelBorder::titleWidth() const
{
    return QFontMetrics(titleFont).horizontalAdvance(title) + 2 * titleIndent;
}

void FramePanelBorder::paintBorder(QPainter& painter, const QRect& rect, const CaptionColors& captions) const
{
    const QColor barColor =
        active ? activeBackground.value_or(captions.active) : inactiveBackground.value_or(captions.inactive);
    const QColor textColor = active ? activeForeground.value_or(captions.text)
                                    : inactiveForeground.value_or(captions.inactiveText);
    // The ring lies one pixel inside the rectangle. The bar starts at the same corner and is
    // painted later, covering the ring's top.
    paintRings(painter, rect.adjusted(1, 1, -1, -1), {border.value_or(captions.border)});

    const QRect bar(rect.x() + 1, rect.y() + 1, rect.width() - 2, titleHeight);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, barColor);
    gradient.setColorAt(1, captions.sheen(barColor, 112));
    painter.fillRect(bar, gradient);

    painter.save();
    painter.setFont(titleFont);
    painter.setPen(textColor);
    painter.drawText(bar.adjusted(titleIndent - 1, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, title);
    painter.restore();
}

void LineBorder::paintBorder(QPainter& painter, const QRect& rect)
{
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 10 x 10 is
    // passed as 9 x 9.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void BarBorder::paintBorder(QPainter& painter, const QRect& rect)
{
    const QColor grey(128, 128, 128);
    paintRings(painter, rect,
               {Qt::black, QColor(64, 64, 64), grey, Qt::lightGray, Qt::white, grey, Qt::black});
}

void XPBorder::paintBorder(QPainter& painter, const QRect& rect)
{
    // Four rings within insets of 16 leave 12 pixels free before the content.
    paintRings(painter, rect,
               {QColor(218, 220, 232), Qt::white, QColor(218, 220, 232), QColor(179, 182, 197)});
}

} // namespace vendrel::ui
