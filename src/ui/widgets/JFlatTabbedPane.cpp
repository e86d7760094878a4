/*
 * Gives a tab widget its own tab bar, which measures and paints its tabs itself. The pane installs
 * the bar and switches off the base line and the stretching of tabs, and a nested pane leaves its
 * keys to the one outside.
 */
#include "ui/widgets/JFlatTabbedPane.h"

#include "ui/widgets/Shades.h"
#include "ui/widgets/WidgetTools.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>

namespace vendrel::ui {

namespace {

class FlatTabBar : public QTabBar {
public:
    FlatTabBar() { setFont(boldOf(font())); }

protected:
    [[nodiscard]] QSize tabSizeHint(int index) const override { return textSize(index) + QSize(22, 10); }

    /// Tabs give up their padding before they scroll.
    [[nodiscard]] QSize minimumTabSizeHint(int index) const override
    {
        return textSize(index) + QSize(8, 10);
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        const CaptionColors captions(palette());
        QPainter painter(this);
        for (int index = 0; index < count(); ++index)
            paintTab(painter, index, captions);
        // Drawn last, so the line runs over the lower edge of the tabs and joins them to the page.
        painter.fillRect(0, height() - 2, width(), 2, captions.active);
    }

private:
    [[nodiscard]] QSize textSize(int index) const
    {
        return fontMetrics().size(Qt::TextSingleLine, tabText(index));
    }

    void paintTab(QPainter& painter, int index, const CaptionColors& captions) const
    {
        const bool selected = index == currentIndex();
        const QColor base = selected ? captions.active : captions.inactive;
        // The selected tab starts two pixels higher than the others.
        const QRect tab = tabRect(index).adjusted(1, selected ? 1 : 3, -1, 0);
        QLinearGradient gradient(tab.topLeft(), tab.bottomLeft());
        gradient.setColorAt(0, captions.sheen(base, 160));
        gradient.setColorAt(1, base);

        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(selected ? captions.active : captions.border);
        painter.setBrush(gradient);
        // The half pixels centre the pen on the pixel grid. The bottom reaches four pixels further
        // down, more than the radius of 3, so the lower corners are cut off and look square.
        painter.drawRoundedRect(QRectF(tab).adjusted(0.5, 0.5, -0.5, 4), 3, 3);

        QFont textFont = font();
        // The underline marks focus only when the keyboard moved it, not after a click.
        textFont.setUnderline(selected && hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange));
        painter.setFont(textFont);
        painter.setPen(selected ? captions.text : captions.inactiveText);
        painter.drawText(tabRect(index), Qt::AlignCenter, tabText(index));
    }
};

} // namespace

JFlatTabbedPane::JFlatTabbedPane(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new FlatTabBar);
    // Document mode also turns the base line and expanding on, so the two calls below must come
    // after it.
    setDocumentMode(true);
    tabBar()->setDrawBase(false);
    tabBar()->setExpanding(false);
}

// Ctrl+Tab is for the outermost pane, or it would never get past a tab that holds another.
void JFlatTabbedPane::keyPressEvent(QKeyEvent* event)
{
    // One tab widget among the ancestors is enough. Ignoring the event makes Qt offer it to the
    // parent, and so on up to the outermost pane.
    for (const QWidget* outer = parentWidget(); outer; outer = outer->parentWidget()) {
        if (qobject_cast<const QTabWidget*>(outer))
            return event->ignore();
    }
    QTabWidget::keyPressEvent(event);
}

} // namespace vendrel::ui
