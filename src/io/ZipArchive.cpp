/*
 * Reads and writes ZIP archives through libzip. A reader holds one read-only handle, and indexOf()
 * gives the index under which read() finds an entry. write() first registers the files, whose data
 * libzip fetches only in zip_close(). Both ways start in open(), whose handle discards the archive
 * when an exception ends the work.
 */
#include "io/ZipArchive.h"

#include "base/Text.h"
#include "io/Files.h"

#include <QFile>

#include <array>
#include <ctime>
#include <zip.h>

namespace vendrel::io {

namespace {

void addEntry(zip_t* archive, const QString& file)
{
    constexpr int bestCompression = 9;
    if (!isReadableFile(file))
        throw base::FileNotFoundException(file + " (Not a readable file)");
    // Offset 0 and length -1 take the whole file. It is read only when the archive is closed, so
    // it must stay in place until then.
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(file), 0, -1);
    const zip_int64_t index =
        source ? zip_file_add(archive, base::fileNameOf(file).toUtf8(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful zip_file_add() takes over the source; after a failure it is still ours to free.
    if (index < 0)
        zip_source_free(source);
    if (index < 0 || zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, bestCompression) != 0
        || zip_file_set_mtime(archive, index, std::time(nullptr), 0) != 0)
        throw ZipException(zip_strerror(archive));
}

} // namespace

ZipArchive::Handle ZipArchive::open(const QString& path, int flags)
{
    int code = 0;
    Handle archive(zip_open(QFile::encodeName(path), flags, &code), zip_discard);
    if (archive)
        return archive;

    // There is no archive to ask for the error, so its text comes from the code. It is copied
    // before zip_error_fini() can free it.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ZipException(reason);
}

ZipArchive::ZipArchive(const QString& path) : m_zip(nullptr, zip_discard)
{
    if (!isReadableFile(path))
        throw base::FileNotFoundException(path + " (Not a readable file)");
    m_zip = open(path, ZIP_RDONLY);
}

qint64 ZipArchive::entryCount() const
{
    return zip_get_num_entries(m_zip.get(), 0);
}

QString ZipArchive::entryName(qint64 index) const
{
    if (const char* name = zip_get_name(m_zip.get(), index, ZIP_FL_ENC_GUESS))
        return QString::fromUtf8(name);
    throw ZipException(zip_strerror(m_zip.get()));
}

std::optional<qint64> ZipArchive::indexOf(const QString& name) const
{
    const qint64 index = zip_name_locate(m_zip.get(), name.toUtf8(), ZIP_FL_ENC_GUESS);
    return index < 0 ? std::nullopt : std::optional(index);
}

qint64 ZipArchive::read(qint64 index, qint64 maxSize, const std::function<void(QByteArrayView)>& sink) const
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(m_zip.get(), index, 0),
                                                                  zip_fclose);
    if (!entry)
        throw ZipException(zip_strerror(m_zip.get()));

    std::array<char, 32 << 10> buffer;
    qint64 total = 0;
    // The checksum is compared by the read that finds the end.
    while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
        if (count < 0)
            throw ZipException(entryName(index) + ": " + zip_file_strerror(entry.get()));
        total += count;
        // Counts unpacked bytes and is tested before the sink is called, so the sink gets no more
        // than `maxSize` bytes. It may already have received earlier pieces when this throws.
        if (total > maxSize)
            throw ZipException("The archive's content is too large");
        sink({buffer.data(), count});
    }
    return total;
}

void ZipArchive::write(const QString& path, const QStringList& files)
{
    // libzip writes no file for an archive without entries, which is just its end record.
    if (files.isEmpty())
        return replaceFile(path, QByteArray("PK\5\6") + QByteArray(18, '\0'));

    Handle archive = open(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const QString& file : files)
        addEntry(archive.get(), file);
    // After a failed close the handle still owns the archive and discards it.
    if (zip_close(archive.get()) != 0)
        throw ZipException(zip_strerror(archive.get()));
    // A successful close has freed the archive, so the handle must not discard it again.
    std::ignore = archive.release();
}

} // namespace vendrel::io
