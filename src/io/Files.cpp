/*
 * Wraps the file calls of Qt and POSIX so that a failed read, write or flush becomes an exception
 * with the path and the reason. Only renameOver() reports failure by its result.
 */
#include "io/Files.h"

#include "base/Exception.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <unistd.h>

namespace vendrel::io {

using base::IOException;

namespace {

QString problemOf(const QFileDevice& file)
{
    return file.fileName() + " (" + file.errorString() + ')';
}

} // namespace

QString absolutePathOf(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

bool isReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

QByteArray readFile(const QString& path, qint64 maxSize)
{
    // Opening a pipe or a device could block for ever.
    if (!QFileInfo(path).isFile())
        throw base::FileNotFoundException(path + " (No such file)");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw base::FileNotFoundException(problemOf(file));
    // Checked before reading, so that an oversized file is not loaded into memory. A file of
    // exactly `maxSize` passes.
    if (file.size() > maxSize)
        throw IOException(path + " (File too large)");
    // readAll() has no failure result of its own, so the error state must be asked afterwards.
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        throw IOException(problemOf(file));
    return content;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // QFile buffers what it is given, so a full disk may show up only at flush().
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw IOException(problemOf(file));
}

void replaceFile(const QString& path, const QByteArray& content)
{
    // commit() does not notice when its own flush fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
        || !file.commit())
        throw IOException(problemOf(file));
}

bool renameOver(const QString& from, const QString& to)
{
    // QFile::rename() would refuse to replace an existing file.
    return std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

void flushToDisk(const QString& path)
{
    // ReadOnly is enough for fsync() and leaves the content alone; WriteOnly would empty the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IOException(problemOf(file));
    if (::fsync(file.handle()) != 0)
        throw IOException(path + " (" + qt_error_string(errno) + ')');
}

} // namespace vendrel::io
