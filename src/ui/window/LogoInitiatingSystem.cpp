/*
 * Shows the logo centred and runs a brief event loop, so the picture can be painted before the
 * constructor returns.
 */
#include "ui/window/LogoInitiatingSystem.h"

#include "base/Resource.h"
#include "ui/widgets/WidgetTools.h"

#include <QEventLoop>
#include <QTimer>

namespace vendrel::ui {

LogoInitiatingSystem::LogoInitiatingSystem() : QLabel(nullptr, Qt::SplashScreen)
{
    const QPixmap logo(base::Resource::imageIconLogo.path());
    setPixmap(logo);
    // Without a picture the window still gets a usable size.
    setFixedSize(logo.isNull() ? QSize(450, 240) : logo.size());
    CenterWindow::Center(*this);
    show();

    QEventLoop showing;
    QTimer::singleShot(pause, Qt::PreciseTimer, &showing, &QEventLoop::quit);
    showing.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace vendrel::ui
