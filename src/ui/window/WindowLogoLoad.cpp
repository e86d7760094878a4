/*
 * Shows a loading animation centred over a window and disables that window until it is hidden
 * again.
 */
#include "ui/window/WindowLogoLoad.h"

#include "base/Resource.h"
#include "ui/widgets/WidgetTools.h"

namespace vendrel::ui {

WindowLogoLoad::WindowLogoLoad(QWidget& window)
    : QLabel(nullptr, Qt::SplashScreen | Qt::WindowDoesNotAcceptFocus), m_window(window)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
}

void WindowLogoLoad::setVisible(bool visible)
{
    // The label lets go of the old movie before the assignment below destroys it.
    clear();
    m_animation = visible ? base::Resource::imageIconLoadind() : nullptr;
    if (m_animation) {
        setMovie(m_animation.get());
        m_animation->start();
        // Centring needs the size that the movie gives the label.
        adjustSize();
        CenterWindow::Center(m_window, *this);
    }
    QLabel::setVisible(visible);
    m_window.setEnabled(!visible);
}

} // namespace vendrel::ui
