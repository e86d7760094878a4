// The floor: the least that a Qt program with a main window costs.

#include "Probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    using namespace vendrel::bench;
    QApplication application(argc, argv);
    const FirstPaint probe(application, [] {
        reportFigure("memory", residentMebibytes());
        QApplication::exit();
    });
    QMainWindow window;
    window.menuBar()->addMenu("File");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
