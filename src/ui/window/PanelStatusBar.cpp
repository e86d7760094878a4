/*
 * Shows figures about the linked theme and turns clicks on the two counters into requests for
 * their lists. Theme, message, locale and selection events all end in refresh, which posts a
 * single showTexts to read the current state afresh. No event carries a figure itself, so a late
 * or merged update still shows the right one.
 */
#include "ui/window/PanelStatusBar.h"

#include "base/Worker.h"
#include "ui/selection/ThemeElementHintFactory.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/WidgetTools.h"

#include <QMouseEvent>

namespace vendrel::ui {

using base::Localization;

namespace {

/// Keeps the row steady while the figures change, and still grows for a longer text.
QLayout* atLeast(int width, QWidget* widget)
{
    auto* cell = tightLayout<QVBoxLayout>();
    // In a vertical box a strut sets the least width, not a height.
    cell->addStrut(width);
    cell->addWidget(widget);
    return cell;
}

} // namespace

PanelStatusBar::PanelStatusBar(QWidget* parent)
    : QWidget(parent), m_message(new ElidedLabel), m_themeSize(plainLabel())
{
    m_message->setObjectName("lMessage");
    m_themeSize->setObjectName("lThemeSizeLabel");
    m_themeSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 3, 5, 3);
    row->addWidget(m_message, 1);
    row->addLayout(atLeast(100, m_themeSize));
    m_errors = addCounter(*row, base::Resource::imageIconError, "lErrorCount");
    m_conflicts = addCounter(*row, base::Resource::imageIconWarning2, "lConflictCount");

    SelectionController::getInstance().addResourceSelectionListener(this);
    // A disabled widget gets no mouse presses, so the counters react only while a theme is linked.
    setEnabled(false);
    showTexts();
}

PanelStatusBar::Counter PanelStatusBar::addCounter(QBoxLayout& row, const base::IconFile& icon,
                                                   const QString& name)
{
    const auto addSeparator = [&row] {
        auto* separator = new QFrame;
        separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        row.addWidget(separator);
    };
    const Counter counter{new QLabel, plainLabel()};
    counter.picture->setPixmap(icon.icon().pixmap(16));
    counter.text->setObjectName(name);
    for (QLabel* part : {counter.picture, counter.text})
        part->setCursor(Qt::PointingHandCursor);

    addSeparator();
    row.addWidget(counter.picture);
    addSeparator();
    row.addLayout(atLeast(70, counter.text));
    return counter;
}

bool PanelStatusBar::Counter::owns(const QWidget* widget) const
{
    // The null test matters: childAt gives null for a click on bare background.
    return widget && (widget == picture || widget == text);
}

void PanelStatusBar::linkView(theme::Theme& theme)
{
    // Drops the listeners of an earlier theme first. It also posts the refresh that this method
    // needs: the posted call runs later on the GUI thread and by then finds the new theme.
    unlinkView();
    m_theme = &theme;
    theme.addThemeEventListener(this);
    theme.getErrorManager().addThemeErrorListener(this);
    setEnabled(true);
}

void PanelStatusBar::unlinkView()
{
    if (m_theme) {
        m_theme->removeThemeEventListener(this);
        m_theme->getErrorManager().removeThemeErrorListener(this);
    }
    m_theme = nullptr;
    m_hintedElement = nullptr;
    setEnabled(false);
    refresh();
}

void PanelStatusBar::selectedResourceChanged(theme::Theme& theme, theme::ThemeElement& element)
{
    // Selections are announced application-wide, so those of another theme are ignored.
    if (&theme != m_theme)
        return;
    m_hintedElement = &element;
    refresh();
}

void PanelStatusBar::refresh()
{
    // The exchange returns the old value, so of three changes in a row only the first posts a
    // call.
    if (!m_refreshPosted.exchange(true))
        base::post(this, [this] { showTexts(); });
}

void PanelStatusBar::showTexts()
{
    // Cleared before anything is read, so that a change arriving during the update posts another
    // one.
    m_refreshPosted = false;
    const theme::ThemeMessageManager* messages = m_theme ? &m_theme->getErrorManager() : nullptr;
    const int errors = messages ? messages->getErrorCounter() : 0;
    // With 5 conflicts of which 2 are ignored, the bar shows 3.
    const int conflicts = messages ? messages->getNonConformantCounter() - messages->getIgnoredCounter() : 0;
    // Whole kilobytes, rounded down: 2560 bytes show as 2.
    const qint64 kilobytes = m_theme ? m_theme->getFileSize() / 1024 : 0;

    m_themeSize->setText(Localization::get("PanelStatusBar.theme_size") + ' ' + QString::number(kilobytes)
                         + "kb");
    m_errors.text->setText(QString::number(errors) + ' ' + Localization::get("PanelStatusBar.errors"));
    m_conflicts.text->setText(QString::number(conflicts) + ' '
                              + Localization::get("PanelStatusBar.conflicts"));
    m_message->setText(
        m_hintedElement ? ThemeElementHintFactory::getThemeElementHint(*m_hintedElement).getHint() : " ");
}

void PanelStatusBar::mousePressEvent(QMouseEvent* event)
{
    const QWidget* clicked = childAt(event->pos());
    if (m_errors.owns(clicked))
        SelectionController::getInstance().showErrorList();
    else if (m_conflicts.owns(clicked))
        SelectionController::getInstance().showNonConformantList();
}

} // namespace vendrel::ui
