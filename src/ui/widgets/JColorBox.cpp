/*
 * Paints a bordered square of one colour and reports mouse presses on it. The setters store a
 * colour and ask for a repaint, which goes through the static painter.
 */
#include "ui/widgets/JColorBox.h"

#include "theme/elements/Color.h"

#include <QPainter>

namespace vendrel::ui {

JColorBox::JColorBox(QWidget* parent) : QWidget(parent)
{
    setSideLength(30);
}

void JColorBox::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void JColorBox::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void JColorBox::paintSwatch(QPainter& painter, const QRect& rect, const QColor& color, const QColor& border)
{
    painter.fillRect(rect, border);
    // The alpha is dropped, so the colour is painted opaque inside the one-pixel border. A
    // 30-pixel box then has a two-pixel ring around 24 pixels of white.
    painter.fillRect(rect.adjusted(1, 1, -1, -1), QColor(color.rgb()));
    if (color.alpha() < theme::Color::opaqueAlpha)
        painter.fillRect(rect.adjusted(3, 3, -3, -3), Qt::white);
}

void JColorBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintSwatch(painter, rect(), m_color, m_borderColor);
}

void JColorBox::mousePressEvent(QMouseEvent* /*event*/)
{
    emit clicked();
}

} // namespace vendrel::ui
