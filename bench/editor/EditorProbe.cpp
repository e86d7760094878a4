// The editor itself, with a probe that uses it and reports figures.
//   editor_probe prepare|open|work PACKAGE

#include "Probe.h"

#include "app/Vendrel.h"
#include "base/Installation.h"
#include "io/Files.h"
#include "io/Storage.h"
#include "theme/Doc.h"
#include "theme/catalogue/MobileGroupManager.h"
#include "theme/elements/Application.h"
#include "theme/elements/Color.h"
#include "theme/elements/Summary.h"
#include "ui/selection/SelectionController.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QThreadPool>
#include <QTimer>

#include <ctime>
#include <malloc.h>

namespace vendrel::bench {

namespace {

using namespace std::chrono_literals;
using theme::Doc;

QString mode;
QString package;

double millisecondsOf(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void runEventLoopFor(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The largest group, with every slot filled.
void preparePackage()
{
    theme::Theme& theme =
        Doc::create(*theme::MobileGroupManager::getInstance().getGroupsByFamily("mobile_pc").front());
    theme.getSummary().set(theme::Summary::titleIndex, "Full");
    theme.getResource("Author:")->set("Bench");
    const QString folder = theme.createPrivateFolder();
    io::writeFile(folder + "/game.jad", "MIDlet-Name: Game\n");
    io::writeFile(folder + "/game.jar", QByteArray(50'000, 'x'));
    for (theme::FormatElement* element : theme.getResources()) {
        if (auto* resource = dynamic_cast<theme::Resource*>(element)) {
            const auto url = resource->getDefaultURL();
            resource->setValue(url ? url->toLocalFile() : folder + "/game.jad");
        }
    }
    Doc::saveAs(package);
}

/// Returns when the theme is painted and can be edited.
void openPackage()
{
    QWidget* frame = ui::FrameVendrel::getFrameVendrel();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(package)});
    QDropEvent drop({}, Qt::CopyAction, &data, Qt::NoButton, {});
    static_cast<QObject*>(frame)->event(&drop);
    QCoreApplication::processEvents();
    while (!frame->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents();
}

/// Of a colour that most drawings show, with its tab in front.
double changeColor(int shade)
{
    auto* color = static_cast<theme::Color*>(Doc::getElementByKey("color.status.background"));
    ui::SelectionController::getInstance().setSelectedResource(color);
    QCoreApplication::processEvents();
    return millisecondsOf([&] {
        color->set(QColor(shade, 40, 90, theme::Color::opaqueAlpha));
        QCoreApplication::processEvents();
    });
}

double medianColorChange()
{
    std::array<double, 51> times{};
    std::ranges::generate(times, [shade = 0]() mutable { return changeColor(++shade); });
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double percentOfCoreWhileIdle()
{
    const std::clock_t before = std::clock();
    const double elapsed = millisecondsOf([] { runEventLoopFor(5s); });
    return 100 * (1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC) / elapsed;
}

void cycle(int count)
{
    for (int done = 0; done < count; ++done) {
        openPackage();
        changeColor(done);
        Doc::close(true);
    }
    runEventLoopFor(200ms);
}

/// Resident memory once the allocator has handed back what is free. Workers leave free pages in arenas
/// of their own, which would otherwise count as growth although nothing is held.
double retainedMebibytes()
{
    malloc_trim(0);
    return residentMebibytes();
}

qsizetype countHeld()
{
    qsizetype count = 0;
    for (const QString& folder : {io::Storage::hostDirectory(io::Storage::TEMP), QString("/proc/self/fd"),
                                  QString("/proc/self/task")})
        count += QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    return count;
}

/// Temporary files, descriptors and threads, once the threads that are ending have gone.
qsizetype heldResources()
{
    // Qt keeps idle threads of its own pool, which scales pictures, for half a minute; they are not ours.
    QThreadPool::globalInstance()->waitForDone();
    // A thread that has been waited for is still listed until the system has ended it, later under load.
    constexpr int steadyRounds = 5;
    constexpr int mostRounds = 100;
    qsizetype count = countHeld();
    for (int steady = 0, round = 0; steady < steadyRounds && round < mostRounds; ++round) {
        runEventLoopFor(50ms);
        const qsizetype now = countHeld();
        steady = now == count ? steady + 1 : 0;
        count = now;
    }
    return count;
}

void work()
{
    // Wide enough for every tile to be painted.
    ui::FrameVendrel::getFrameVendrel()->setGeometry(0, 0, 1900, 1000);
    openPackage();
    runEventLoopFor(300ms);
    reportFigure("color", medianColorChange());
    reportFigure("processor", percentOfCoreWhileIdle());
    Doc::close(true);

    cycle(1);
    const double memory = retainedMebibytes();
    const qsizetype held = heldResources();
    cycle(200);
    reportFigure("growth", retainedMebibytes() - memory);
    reportFigure("leftovers", static_cast<double>(heldResources() - held));
}

void attachProbe()
{
    new FirstPaint(*QCoreApplication::instance(), [] {
        if (mode == "prepare") {
            preparePackage();
        } else if (mode == "work") {
            work();
        } else {
            reportFigure("open", millisecondsOf(openPackage));
            reportFigure("memory", residentMebibytes());
        }
        QCoreApplication::exit();
    });
}

} // namespace

} // namespace vendrel::bench

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    vendrel::bench::mode = argv[1];
    vendrel::bench::package = argv[2];
    vendrel::base::Installation::setFolder(VENDREL_APP_DIR);
    qAddPreRoutine(vendrel::bench::attachProbe);
    return vendrel::app::Vendrel::main(argc, argv);
}
