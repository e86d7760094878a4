// The converter that comes with the editor: vzk.exe SOURCE TARGET [-p] [-c]
//
// It checks a theme package and writes it to the target as it is; it makes no phone's native format.
// The switches are those of the default command line and change nothing. Reports go to standard output,
// a line each: "INFO:id:text", "ERRO:id:text", "PROG:percentage" and at last "_END:status:text".

#include "base/Debug.h"
#include "base/Localization.h"
#include "io/Files.h"
#include "io/PackedFile.h"
#include "theme/package/ColorSkin.h"
#include "theme/package/ConfigJRK.h"

#include <QCoreApplication>

#include <csignal>

namespace {

using namespace vendrel;

volatile std::sig_atomic_t stopRequested = 0;

/// A stop is only noted, so that the run unwinds and removes its files.
void deferStops()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
        std::signal(signal, [](int) { stopRequested = 1; });
}

void report(const char* tag, int id, const QString& description)
{
    base::printLine(QString("%1:%2:").arg(tag).arg(id) + QString(description).replace(':', ' ').simplified());
}

void reportProgress(int percentage)
{
    base::printLine("PROG:" + QString::number(percentage));
}

class Conversion {
public:
    Conversion(QString source, QString target) : m_source(std::move(source)), m_target(std::move(target)) {}

    /// False, after an error line, when there is no new target.
    bool run()
    {
        static constexpr struct {
            const char* description;
            void (Conversion::*perform)();
        } steps[] = {
            {"Unpacking the theme", &Conversion::unpack},
            {"Checking the configuration", &Conversion::checkConfiguration},
            {"Checking the color scheme", &Conversion::checkColors},
            {"Checking the files", &Conversion::checkFiles},
            {"Writing the package", &Conversion::write},
        };

        int number = 0;
        try {
            for (const auto& step : steps) {
                report("INFO", ++number, step.description);
                if (stopRequested)
                    throw base::CancellationException("Stopped");
                (this->*step.perform)();
                reportProgress(100 * number / static_cast<int>(std::size(steps)));
            }
        } catch (const std::exception& failure) {
            report("ERRO", 100 + number, base::Localization::describe(failure));
            return false;
        }
        return true;
    }

private:
    void unpack()
    {
        // Not the constructor that unpacks: its message has the path in front of the reason, and the
        // editor shows only the start of a description.
        m_package = std::make_unique<io::PackedFile>();
        m_package->assume(m_source);
        m_package->unzipAll();
    }

    void checkConfiguration() { m_config = theme::ConfigJRC::readFrom(*m_package); }

    void checkColors()
    {
        if (const QString skin = m_config->resourceValue(theme::ConfigJRC::colorSkinKey); !skin.isEmpty())
            std::ignore = theme::ColorSkin(*m_package, skin);
        else if (!m_config->resourceValue(theme::ConfigJRK::colorSchemeKey).isEmpty())
            std::ignore = theme::parseColorScheme(*m_package);
        else
            throw base::ParseException("The configuration names no color scheme");
    }

    void checkFiles()
    {
        for (const QString& name : m_config->namedEntries()) {
            const auto file = m_package->getFile(name);
            if (!file || !io::isReadableFile(*file))
                throw base::FileNotFoundException("Missing file " + name);
        }
    }

    void write() { io::replaceFile(m_target, io::readFile(m_source)); }

    QString m_source;
    QString m_target;
    std::unique_ptr<io::PackedFile> m_package;
    std::unique_ptr<theme::ConfigJRC> m_config;
};

bool convert(QStringList arguments)
{
    arguments.removeAll("-p");
    arguments.removeAll("-c");
    if (arguments.size() == 2)
        return Conversion(arguments[0], arguments[1]).run();
    report("ERRO", 100, "Usage - vzk.exe SOURCE TARGET -p -c");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    deferStops();
    const QCoreApplication application(argc, argv);
    base::Debug::turnOff();

    // The editor ends this process at the end line, so everything else comes before it.
    const bool isDone = convert(QCoreApplication::arguments().mid(1));
    report("_END", isDone ? 0 : 1, isDone ? "Done" : "Failed");
    return isDone ? 0 : 1;
}
