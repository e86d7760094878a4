/*
 * Gives the tests their common tools: readable failure messages, files in throwaway folders,
 * outside programs, and waiting. Folder and its write methods produce input, while run() starts
 * tools such as zip and reports a failure to the current test. ScopedInstallation and
 * FileSizeLimit change settings of the whole process and put them back in their destructors, so
 * they must not outlive the test that needs them.
 */
#include "support/Support.h"

#include "base/Installation.h"
#include "base/Localization.h"
#include "io/Files.h"
#include "io/Storage.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// These printers stand outside the namespace, as GoogleTest finds them through the namespace of
// the type, and Qt's types are global.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

// Cuts long data so that a failed comparison stays readable.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(2000).toStdString());
}

void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb);
}

void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace vendrel::test {

namespace {

void limitFileSize(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Changes only the soft limit. It may not exceed the hard one, so asking for infinity brings
    // it back to the hard limit.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

QStringList Folder::names() const
{
    return namesIn(path());
}

QString Folder::write(const QString& name, const QByteArray& content) const
{
    // A name such as sub/a is allowed and gets its folder first.
    QDir().mkpath(QFileInfo(path(name)).path());
    io::writeFile(path(name), content);
    return path(name);
}

QString Folder::writePicture(const QString& name, QSize size, const QColor& color) const
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    // write() first creates the folders and an empty file. The ending of the name then selects the
    // picture format.
    EXPECT_TRUE(picture.save(write(name, {}))) << name;
    return path(name);
}

QString Folder::writeZip(const QString& name, const Entries& entries) const
{
    const Folder content;
    for (const auto& [entry, bytes] : entries)
        content.write(entry, bytes);
    // Packing "." instead of a list of names includes hidden files too. It runs in a folder of its
    // own, so nothing but the entries gets in.
    run("zip", {"-qr", "packed.zip", "."}, content.path());
    return write(name, io::readFile(content.path("packed.zip")));
}

ScopedInstallation::ScopedInstallation(const QString& folder) : m_previous(base::Installation::folder())
{
    base::Installation::setFolder(folder);
    // Loads the texts again, since they depend on the folder just set.
    base::Localization::initialize();
}

ScopedInstallation::~ScopedInstallation()
{
    base::Installation::setFolder(m_previous);
    base::Localization::initialize();
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // By default this signal would end the process. Once it is ignored, a write beyond the limit
    // fails with an error that the tested code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(bytes);
}

FileSizeLimit::~FileSizeLimit()
{
    limitFileSize(RLIM_INFINITY);
}

QByteArray run(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    // A program that cannot be started or takes over two minutes counts as failed too. The output
    // is returned even then, as the expectation below does not end the test.
    const bool succeeded = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << program << ' ' << arguments.join(' ') << '\n'
                           << QString(process.readAllStandardError());
    return process.readAllStandardOutput();
}

Entries unzipped(const QString& archive)
{
    const Folder content;
    // Tests the checksums of the archive before unpacking it.
    run("unzip", {"-tq", archive});
    run("unzip", {"-q", archive, "-d", content.path()});
    Entries entries;
    for (const QString& name : content.names())
        entries[name] = io::readFile(content.path(name));
    return entries;
}

QByteArray noise(qsizetype size)
{
    // The size is the seed, so equal sizes give equal bytes in every run.
    QRandomGenerator random(static_cast<quint32>(size));
    QByteArray bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.bounded(256)); });
    return bytes;
}

QStringList namesIn(const QString& folder)
{
    // Includes hidden names and folders, so that nothing left behind goes unnoticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList temporaryFiles()
{
    return namesIn(io::Storage::hostDirectory(io::Storage::TEMP));
}

QString standardOutputOf(const std::function<void()>& step)
{
    // GoogleTest allows one capture of a stream at a time, so the step must not capture standard
    // output itself.
    testing::internal::CaptureStdout();
    base::printingFailures(step);
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

QString standardErrorOf(const std::function<void()>& step)
{
    testing::internal::CaptureStderr();
    base::printingFailures(step);
    return QString::fromStdString(testing::internal::GetCapturedStderr());
}

bool isAlive(int process)
{
    QFile status(QString("/proc/%1/stat").arg(process));
    // The state follows the name in brackets, as in "12 (sh) Z 1". Z is a process that has ended
    // but was not yet waited for, and it counts as dead, as does one without a status file.
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z ");
}

bool eventually(const std::function<bool()>& condition)
{
    // Handles events between the checks, so signals and timers that the condition depends on can
    // arrive. Gives up after 30 seconds.
    return QTest::qWaitFor(condition, 30'000);
}

} // namespace vendrel::test
