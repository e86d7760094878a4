#include "ui/widgets/WidgetTools.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

namespace vendrel::ui {

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plainToolTip(const QString& text)
{
    return text.isEmpty() ? QString() : "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

QString withoutMnemonic(QString text)
{
    return text.replace('&', "&&");
}

QScrollArea* scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

void equalizeSizes(std::initializer_list<QWidget*> widgets)
{
    QSize largest;
    for (const QWidget* widget : widgets)
        largest = largest.expandedTo(widget->sizeHint());
    for (QWidget* widget : widgets)
        widget->setFixedSize(largest);
}

void handOver(QWidget& spent, QWidget& next)
{
    next.setEnabled(true);
    if (spent.hasFocus())
        next.setFocus();
    spent.setEnabled(false);
}

void bringToFront(QWidget& widget)
{
    for (QWidget* page = &widget; !page->isWindow(); page = page->parentWidget()) {
        // A tab widget keeps its pages in a stack of its own.
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

std::optional<QString> firstFileOf(const QMimeData& data)
{
    const QUrl url = data.urls().value(0);
    return url.isLocalFile() ? std::optional(url.toLocalFile()) : std::nullopt;
}

void acceptAsCopy(QDropEvent& event)
{
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

QPoint CenterWindow::positionIn(const QRect& area, QSize size)
{
    const QSize spare = area.size() - size.boundedTo(area.size());
    return area.topLeft() + QPoint(spare.width() / 2, spare.height() / 2);
}

void CenterWindow::Center(QWidget& window)
{
    window.move(positionIn(window.screen()->geometry(), window.size()));
}

void CenterWindow::Center(const QWidget& parent, QWidget& window)
{
    window.move(positionIn(parent.frameGeometry(), window.size()));
}

} // namespace vendrel::ui
