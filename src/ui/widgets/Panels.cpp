/*
 * Paints the plain backgrounds of several panels and a label: shades of what lies behind, a colour
 * over white, and a picture under a blend.
 */
#include "ui/widgets/Panels.h"

#include <QPainter>

namespace vendrel::ui {

namespace {

constexpr QMargins shadedMargins(5, 5, 5, 5);

} // namespace

ShadedPanel::ShadedPanel(int step, QWidget* parent) : QWidget(parent), m_step(step)
{
    setContentsMargins(shadedMargins);
}

void ShadedPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), background());
}

JLighterLabel::JLighterLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setContentsMargins(shadedMargins);
}

void JLighterLabel::paintEvent(QPaintEvent* event)
{
    // The fill must come first, as the base class draws the text over it.
    QPainter(this).fillRect(rect(), Util::lighter(backgroundBehind(*this)));
    QLabel::paintEvent(event);
}

void JPanelCor::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Without the white, a translucent window colour would mix with whatever is behind.
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), palette().window());
}

void JPanelShade::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (m_showsImage)
        painter.drawImage(m_stretchesImage ? rect() : m_image.rect(), m_image);
    if (m_colors.isEmpty())
        return;
    QLinearGradient blend(0, 0, width(), 0);
    // Spreads the colours evenly: three land at 0, 0.5 and 1. The lower bound of 1 avoids dividing
    // by zero for a single colour.
    for (int i = 0; i < getCountColor(); ++i)
        blend.setColorAt(i / std::max(getCountColor() - 1.0, 1.0), m_colors[i]);
    painter.fillRect(rect(), blend);
}

} // namespace vendrel::ui
