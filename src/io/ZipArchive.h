#pragma once

#include "base/Exception.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct zip;

namespace vendrel::io {

VENDREL_EXCEPTION_KIND(ZipException, base::IOException);

/// A ZIP archive open for reading. Its content is not trusted.
class ZipArchive {
public:
    /// Throws FileNotFoundException, or ZipException when the file is no archive.
    explicit ZipArchive(const QString& path);

    [[nodiscard]] qint64 entryCount() const;
    [[nodiscard]] QString entryName(qint64 index) const;
    [[nodiscard]] std::optional<qint64> indexOf(const QString& name) const;

    /// Hands the entry's data to `sink` piece by piece and gives its length. Throws ZipException when
    /// it is damaged or really holds more than `maxSize` bytes, whatever its header says.
    qint64 read(qint64 index, qint64 maxSize, const std::function<void(QByteArrayView)>& sink) const;

    /// Writes an archive with one entry per file, under the file's name and in the order given. A
    /// failure (ZipException) leaves no partial file.
    static void write(const QString& path, const QStringList& files);

private:
    using Handle = std::unique_ptr<zip, void (*)(zip*)>;

    static Handle open(const QString& path, int flags);

    Handle m_zip;
};

} // namespace vendrel::io
