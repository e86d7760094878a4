#pragma once

#include "base/Exception.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <map>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

namespace vendrel::test {

/// The files of an archive or a folder, by name.
using Entries = std::map<QString, QByteArray>;

/// A folder for one test's files.
class Folder {
public:
    [[nodiscard]] QString path() const { return m_directory.path(); }
    [[nodiscard]] QString path(const QString& name) const { return m_directory.filePath(name); }
    [[nodiscard]] QStringList names() const;

    // These make the folders on the way and give the new file's path.
    QString write(const QString& name, const QByteArray& content) const;
    QString writePicture(const QString& name, QSize size, const QColor& color) const;

    /// Packed by the outside tool `zip`.
    QString writeZip(const QString& name, const Entries& entries) const;

private:
    QTemporaryDir m_directory;
};

/// Points the installation's lookups at `folder` for as long as it lives.
class ScopedInstallation {
public:
    explicit ScopedInstallation(const QString& folder);
    ~ScopedInstallation();

private:
    QString m_previous;
};

/// Makes writing fail beyond a file size, like a full disk, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
};

/// Runs an outside tool, expects it to succeed and gives its standard output.
QByteArray run(const QString& program, const QStringList& arguments, const QString& workingFolder = {});

/// Tested and unpacked by the outside tool `unzip`.
[[nodiscard]] Entries unzipped(const QString& archive);

/// Bytes that do not compress.
[[nodiscard]] QByteArray noise(qsizetype size);

[[nodiscard]] QStringList namesIn(const QString& folder);

/// What the program has in its temporary folder.
[[nodiscard]] QStringList temporaryFiles();

[[nodiscard]] QString standardOutputOf(const std::function<void()>& step);
[[nodiscard]] QString standardErrorOf(const std::function<void()>& step);

/// Whether that process runs. One that has ended and only waits to be collected does not count.
[[nodiscard]] bool isAlive(int process);

/// Runs the event loop until `condition` holds; false when it does not within a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// The message of the failure that `step` ends with; "no failure" when there is none.
template <typename Failure = base::Exception>
[[nodiscard]] QString failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "no failure";
}

MATCHER_P(HasText, text, "contains " + QString(text).toStdString())
{
    return QString(arg).contains(text);
}

} // namespace vendrel::test
