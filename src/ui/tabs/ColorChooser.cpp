#include "ui/tabs/ColorChooser.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QRegularExpression>

namespace vendrel::ui {

ColorChooser::ColorChooser(QWidget* parent) : QColorDialog(parent)
{
    setOptions(DontUseNativeDialog | NoButtons);
    setWindowFlags(Qt::Widget);
    setSizeGripEnabled(false);
    layout()->setContentsMargins(0, 0, 4, 0);
    m_halves = qobject_cast<QBoxLayout*>(layout()->itemAt(0)->layout());

    for (QWidget* part : findChildren<QWidget*>()) {
        part->installEventFilter(this);
        if (part->inherits("QLineEdit"))
            part->setAcceptDrops(false);
    }
    yieldMenuMnemonics();
}

void ColorChooser::changeEvent(QEvent* event)
{
    QColorDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        yieldMenuMnemonics();
}

/// Alt with F, E or H opens the window's menus.
void ColorChooser::yieldMenuMnemonics()
{
    static const QRegularExpression menuLetter("&(?=[FEH])", QRegularExpression::CaseInsensitiveOption);
    for (QWidget* part : findChildren<QWidget*>()) {
        if (part->inherits("QLabel") || part->inherits("QPushButton"))
            part->setProperty("text", part->property("text").toString().remove(menuLetter));
    }
}

void ColorChooser::arrangeFor(int width)
{
    // On a very small screen the dialog has no swatches.
    if (!m_halves || m_halves->count() != 2)
        return;
    const int sideBySide = m_halves->itemAt(0)->sizeHint().width() + m_halves->spacing()
        + m_halves->itemAt(1)->sizeHint().width();
    m_halves->setDirection(width >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop);
    layout()->activate();
}

void ColorChooser::keyPressEvent(QKeyEvent* event)
{
    // A dialog would press some button at Enter. Esc still has to end the picking of a screen colour,
    // which the dialog does in an event filter.
    event->ignore();
}

bool ColorChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_dragging = true;
    else if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_dragging, false))
        emit dragEnded();
    return QColorDialog::eventFilter(watched, event);
}

} // namespace vendrel::ui
