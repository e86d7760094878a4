// Starts the bare window and the probed editor in turns, on the display that it is given, and prints the
// editor's figures beside their floors.

#include "ui/window/LogoInitiatingSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

/// The lowest value of each figure: other work on the machine only ever adds to them.
using Figures = QMap<QByteArray, double>;

// Runs a program to its end and merges the lines "figure NAME VALUE" from its output into the
// figures. It waits without a time limit.
void measure(Figures& figures, const QString& program, const QStringList& arguments = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer sinceStart;
    sinceStart.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    // Complete lines that are already buffered are taken first. Waiting fails once the process has
    // ended and nothing more arrives, which ends the loop.
    while (process.canReadLine() || process.waitForReadyRead(-1)) {
        // With only part of a line there, the list stays empty, value(0) gives an empty name, and
        // the loop waits for the rest.
        const QByteArrayList words =
            process.canReadLine() ? process.readLine().trimmed().split(' ') : QByteArrayList();
        if (words.value(0) != "figure")
            continue;
        // For "shown" the sent value is ignored and the time since before the launch is taken
        // here, so loading the program counts too.
        const double value =
            words[1] == "shown" ? static_cast<double>(sinceStart.nsecsElapsed()) / 1e6 : words[2].toDouble();
        figures[words[1]] = std::min(value, figures.value(words[1], value));
    }
    process.waitForFinished();
}

struct Line {
    const char* title;
    const char* unit;
    double measured;
    std::optional<double> floor;
    double limit; ///< Of the ratio; without a floor, of the figure itself.
};

// Without a floor the figure is divided by 1 and so compared itself. 250 ms over a floor of 100 ms
// gives 2.5, which still meets a limit of 2.5. Not a number fails the comparison, so a figure that
// never arrived counts as missed.
bool print(const Line& line)
{
    const double value = line.measured / line.floor.value_or(1);
    std::printf("%-44s %9.3f %-3s", line.title, line.measured, line.unit);
    if (line.floor)
        std::printf("%9.3f %-3s%7.2f %7g", *line.floor, line.unit, value, line.limit);
    else
        std::printf("%28g %s", line.limit, line.unit);
    std::puts(value <= line.limit ? "" : "  MISSED");
    return value <= line.limit;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir sandbox;
    // Set before the first start, as the child processes inherit them.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "qex.storage.temp"})
        qputenv(variable, sandbox.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LC_ALL", "C.UTF-8");

    const QString package = sandbox.filePath("full.jqw");
    Figures bare;
    Figures editor;
    measure(editor, "editor_probe", {"prepare", package});
    for (int round = 0; round < 15; ++round) {
        measure(bare, "bare_window");
        measure(editor, "editor_probe", {"open", package});
    }
    measure(editor, "editor_probe", {"work", package});

    const auto of = [](const Figures& figures, const char* name) { return figures.value(name, qQNaN()); };
    const double splashPause = vendrel::ui::LogoInitiatingSystem::pause.count();
    const Line lines[] = {
        {"Start, less the splash's pause", "ms", of(editor, "shown") - splashPause, of(bare, "shown"), 2.5},
        {"Open until the theme can be edited", "ms", of(editor, "open"), of(bare, "shown"), 3},
        {"Colour change until all is repainted", "ms", of(editor, "color"), {}, 16},
        {"Processor use while the indicator marches", "%", of(editor, "processor"), {}, 2},
        {"Resident memory with a theme open", "MiB", of(editor, "memory"), of(bare, "memory"), 3},
        {"Growth over 200 times open, edit, close", "MiB", of(editor, "growth"), {}, 5},
        {"Files, descriptors and threads left by them", "", of(editor, "leftovers"), {}, 0},
    };
    // Counting visits each line even after a miss, so the whole table is printed.
    return std::ranges::count_if(lines, print) == std::ssize(lines) ? 0 : 1;
}
