/*
 * Draws a label's text on one line, cut with an ellipsis at the right, and offers the whole text
 * as a tool tip while it is cut.
 */
#include "ui/widgets/ElidedLabel.h"

#include "ui/widgets/WidgetTools.h"

#include <QEvent>
#include <QPainter>

namespace vendrel::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Ignored keeps a long text from widening the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool ElidedLabel::event(QEvent* event)
{
    // Set before the base class shows the tip, so it matches the present width.
    if (event->type() == QEvent::ToolTip)
        setToolTip(shownText() == text() ? QString() : plainToolTip(text()));
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, shownText());
}

} // namespace vendrel::ui
