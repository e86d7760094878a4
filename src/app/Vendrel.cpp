#include "app/Vendrel.h"

#include "ui/window/LogoInitiatingSystem.h"
#include "ui/window/WindowGeometry.h"

#include <QApplication>

#include <csignal>

namespace vendrel::app {

Vendrel::Vendrel()
{
    QObject::connect(&m_frame, &ui::FrameVendrel::exited, [] { QCoreApplication::exit(0); });
    ui::WindowGeometry::restore(m_frame);
    m_frame.show();
}

int Vendrel::main(int argc, char** argv)
{
    // A file-size limit must fail a save, and a closed pipe a trace line, without ending the editor.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    // The editor takes no arguments, and neither does Qt on its behalf.
    argc = std::min(argc, 1);
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Vendrel");
    QApplication::setQuitOnLastWindowClosed(false);
    base::Localization::initialize();

    std::optional<ui::LogoInitiatingSystem> splash(std::in_place);
    const Vendrel editor;
    splash.reset();
    return QApplication::exec();
}

} // namespace vendrel::app
