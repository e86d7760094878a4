/*
 * Helps a delegate paint one row. The constructor saves the painter, fills the background and sets
 * pen and font; the takers then cut columns off the remaining area, and the destructor restores
 * the painter. Other saves made meanwhile must be restored before that.
 */
#include "ui/widgets/ListRow.h"

#include "ui/widgets/Borders.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace vendrel::ui {

ListRow::ListRow(QPainter& painter, const QStyleOptionViewItem& option)
    : m_painter(painter), m_rest(option.rect)
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter.save();
    painter.fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter.setPen(option.palette.color(QPalette::Text));
        LineBorder::paintBorder(painter, option.rect);
    }
    // Set after the focus frame, whose pen would otherwise colour the text.
    painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(option.font);
}

ListRow::~ListRow()
{
    m_painter.restore();
}

QRect ListRow::take(int width)
{
    const QRect taken(m_rest.topLeft(), QSize(width, m_rest.height()));
    // The right edge stays put, so the rest shrinks by the width taken.
    m_rest.setLeft(m_rest.left() + width);
    return taken;
}

QRect ListRow::takeSquare(int side)
{
    const QRect column = take(side);
    return {column.x(), column.y() + (column.height() - side) / 2, side, side};
}

void ListRow::drawStatusIcon(const QIcon& icon)
{
    // Of the 20-pixel square, 16 are left for the icon.
    icon.paint(&m_painter, takeSquare(cellHeight).adjusted(2, 2, -2, -2));
}

void ListRow::drawText(const QRect& area, const QString& text, int flags)
{
    m_painter.drawText(area, Qt::AlignVCenter | flags, text);
}

} // namespace vendrel::ui
