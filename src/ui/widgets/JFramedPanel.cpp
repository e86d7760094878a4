/*
 * Draws a title bar and frame around a vertical layout. Changes to title, font, height or least
 * width end in one method that renews the margins and an empty spacer, whose width keeps the panel
 * from getting too narrow.
 */
#include "ui/widgets/JFramedPanel.h"

#include "ui/widgets/WidgetTools.h"

#include <QPainter>

namespace vendrel::ui {

JFramedPanel::JFramedPanel(QWidget* parent)
    : QWidget(parent), m_body(tightLayout<QVBoxLayout>(this)), m_titleStrut(new QSpacerItem(0, 0))
{
    m_body->addSpacerItem(m_titleStrut);
    // Also sets the title height and fits the title, so the strut must already exist.
    setFrameTitleFont(boldOf(font()));
}

void JFramedPanel::setFrameTitle(const QString& title)
{
    m_border.title = title;
    setAccessibleName(title);
    fitTitle();
}

void JFramedPanel::setFrameTitleFont(const QFont& font)
{
    m_border.titleFont = font;
    setFrameTitleHeight(std::max(FramePanelBorder::DEFAULT_TITLE_HEIGHT, QFontMetrics(font).height() + 4));
}

void JFramedPanel::setFrameTitleHeight(int height)
{
    m_border.titleHeight = height;
    fitTitle();
}

void JFramedPanel::setLeastWidth(int width)
{
    if (std::exchange(m_leastWidth, width) != width)
        fitTitle();
}

void JFramedPanel::fitTitle()
{
    setContentsMargins(m_border.insets());
    // The strut lies inside the insets, so they come off: a least width of 200 with insets of 2 on
    // each side leaves 196.
    const int leastInnerWidth = m_leastWidth - m_border.insets().left() - m_border.insets().right();
    m_titleStrut->changeSize(std::max(m_border.titleWidth(), leastInnerWidth), 0, QSizePolicy::Minimum,
                             QSizePolicy::Fixed);
    // A spacer doesn't tell its layout about a new size, so without this the old width would stay
    // in use.
    m_body->invalidate();
    update();
}

QColor JFramedPanel::background() const
{
    return Util::darker(backgroundBehind(*this), m_darker ? 23 : 0);
}

void JFramedPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), background());
    m_border.paintBorder(painter, rect(), CaptionColors(palette()));
}

} // namespace vendrel::ui
