#pragma once

#include "base/Exception.h"

#include <QStringList>
#include <QUrl>

#include <optional>

class QIODevice;

namespace vendrel::io {

VENDREL_EXCEPTION_KIND(WorkDirectoryException, base::IOException);

/// A flat ZIP archive, its host file, mirrored in a work directory that goes with this object.
/// No name, whether from the archive or from a caller, can lead outside that directory.
class PackedFile {
public:
    static constexpr qint64 maxUnpackedSize = 256 << 20;
    static constexpr qint64 maxEntries = 10'000;

    /// Empty and without a host file. Throws WorkDirectoryException.
    PackedFile();

    /// Unpacks `file`. Throws WorkDirectoryException, or IOException when it cannot be unpacked.
    explicit PackedFile(const QString& file);

    ~PackedFile();
    Q_DISABLE_COPY_MOVE(PackedFile)

    /// The path of an entry, which need not exist. Nothing unless `name` is one plain file name.
    [[nodiscard]] std::optional<QString> getFile(const QString& name) const;

    /// As getFile(), but nothing when the entry exists.
    [[nodiscard]] std::optional<QString> newFile(const QString& name) const;

    [[nodiscard]] QStringList dirListing() const;
    [[nodiscard]] std::optional<QString> hostFile() const { return m_sourceFile; }

    /// Throws IOException; FileNotFoundException when there is no such entry.
    [[nodiscard]] QByteArray readEntry(const QString& name) const;

    /// Creates or replaces an entry. Throws IOException.
    void writeEntry(const QString& name, const QByteArray& content);

    // These print a failure and answer false.
    bool copyFile(const QString& file, const QString& name);
    bool copyFile(const QUrl& url, const QString& name) { return copyFile(url.toLocalFile(), name); }
    bool addFile(const QString& file, const QString& name) { return copyFile(file, name); }
    bool addFile(const QUrl& url, const QString& name) { return copyFile(url, name); }
    bool addFile(const QString& file);

    /// Stores the file as `baseName` with the file's own extension.
    bool addFileAs(const QString& file, const QString& baseName);
    bool removeFile(const QString& name);

    /// Takes the other's host file, if it has one.
    void takeOver(const PackedFile& other);

    /// Makes `file` the host file.
    void assume(const QString& file);

    /// Takes the other's host file and closes it.
    void assume(PackedFile& other);

    /// Copies the other's entries and closes it.
    void adopt(PackedFile& other);

    /// Takes both the other's host file and its entries.
    void appropriate(PackedFile& other);

    /// Both throw IOException. A packed archive is on the disk when zipAll() returns.
    void unzipAll();
    void zipAll();

    /// False when there is no host file or it cannot be written.
    bool save();
    bool saveAs(const QString& file);

    void close();

    /// Copies all of `in` and closes it. Only copyStream() closes `out` too. Throws IOException.
    static void batchCopyStream(QIODevice& in, QIODevice& out);
    static void copyStream(QIODevice& in, QIODevice& out);

private:
    [[nodiscard]] QString requireFile(const QString& name) const;
    [[nodiscard]] QString requireHostFile() const;
    void unpackEntries(const QString& source);

    int m_category = -1;
    std::optional<QString> m_sourceFile;
};

} // namespace vendrel::io
