/*
 * Keeps the entries of a flat ZIP archive as plain files in a scratch directory that Storage
 * creates and removes. Entry methods turn a name into a path through getFile(), which refuses
 * anything but a plain file name. unzipAll() fills the directory from the host file and zipAll()
 * packs it back, both under the same limits on count and size. close() clears the category and the
 * host file, after which entries can no longer be reached.
 */
#include "io/PackedFile.h"

#include "base/Debug.h"
#include "base/Text.h"
#include "io/Files.h"
#include "io/Storage.h"
#include "io/ZipArchive.h"

namespace vendrel::io {

using base::IOException;
using base::textOf;

namespace {

bool isPlainFileName(const QString& name)
{
    // Both kinds of slash are refused, so "a/b" and "a\b" fail just as ".." does.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
        && !name.contains(QChar::Null);
}

// Applies the limits of unpackEntries() before packing, so that zipAll() does not write an archive
// that unzipAll() would reject. 10,000 files pass, 10,001 do not.
void checkCanBeUnpacked(const QStringList& files)
{
    if (files.size() > PackedFile::maxEntries)
        throw ZipException("The content has too many files to be unpacked again");
    qint64 size = 0;
    for (const QString& file : files)
        size += QFileInfo(file).size();
    if (size > PackedFile::maxUnpackedSize)
        throw ZipException("The content is too large to be unpacked again");
}

} // namespace

PackedFile::PackedFile()
{
    try {
        m_category = Storage::createScratchDirectory();
    } catch (const IOException& failure) {
        throw WorkDirectoryException(failure.message());
    }
}

// Delegating completes the object, so the destructor removes the directory when unpacking fails.
PackedFile::PackedFile(const QString& file) : PackedFile()
{
    // Must come first, because unzipAll() takes its source from the host file.
    assume(file);
    try {
        unzipAll();
    } catch (const IOException& failure) {
        throw IOException("Could not unpack the file [" + requireHostFile() + "] because " + textOf(failure));
    }
}

PackedFile::~PackedFile()
{
    // close() has run already, so there is no directory left to remove.
    if (m_category == -1)
        return;
    // Copied now, because close() clears the host file before it can fail.
    const QString host = m_sourceFile.value_or(QString());
    // An exception that left a destructor would end the program.
    try {
        close();
    } catch (const std::exception& failure) {
        base::printLine("Fatal error " + textOf(failure) + "on finalizing the PackedFile [" + host + ']');
        base::printStackTrace(failure);
    }
}

std::optional<QString> PackedFile::getFile(const QString& name) const
{
    if (m_category < 0 || !isPlainFileName(name))
        return std::nullopt;
    return Storage::hostDirectory(m_category) + '/' + name;
}

std::optional<QString> PackedFile::newFile(const QString& name) const
{
    const auto file = getFile(name);
    // Nothing therefore means either a bad name or an entry that exists.
    return file && QFileInfo::exists(*file) ? std::nullopt : file;
}

QString PackedFile::requireFile(const QString& name) const
{
    if (const auto file = getFile(name))
        return *file;
    throw IOException("[" + name + "] is not a plain file name");
}

QString PackedFile::requireHostFile() const
{
    if (!m_sourceFile)
        throw IOException("The PackedFile has no host file");
    return *m_sourceFile;
}

QStringList PackedFile::dirListing() const
{
    if (const auto listing = m_category < 0 ? std::nullopt : Storage::getDirectoryListing(m_category))
        return *listing;
    throw IOException("The work directory of the PackedFile is gone");
}

QByteArray PackedFile::readEntry(const QString& name) const
{
    return readFile(requireFile(name));
}

void PackedFile::writeEntry(const QString& name, const QByteArray& content)
{
    writeFile(requireFile(name), content);
}

bool PackedFile::copyFile(const QString& file, const QString& name)
{
    // The source is read before the entry is opened, so an unreadable source leaves an existing
    // entry as it was.
    return base::printingFailures([&] { writeEntry(name, readFile(file)); });
}

bool PackedFile::addFile(const QString& file)
{
    return copyFile(file, base::fileNameOf(file));
}

bool PackedFile::addFileAs(const QString& file, const QString& baseName)
{
    return copyFile(file, baseName + base::dottedExtensionOf(base::fileNameOf(file)));
}

bool PackedFile::removeFile(const QString& name)
{
    const auto file = getFile(name);
    if (file)
        QFile::remove(*file);
    // True says that the name was acceptable, not that such an entry existed.
    return file.has_value();
}

void PackedFile::takeOver(const PackedFile& other)
{
    if (other.m_sourceFile)
        m_sourceFile = other.m_sourceFile;
}

void PackedFile::assume(const QString& file)
{
    m_sourceFile = absolutePathOf(file);
}

void PackedFile::assume(PackedFile& other)
{
    // Must precede close(), which clears the other's host file.
    takeOver(other);
    other.close();
}

void PackedFile::adopt(PackedFile& other)
{
    // An entry of the same name is overwritten. If the other is already closed, dirListing()
    // throws before anything is copied.
    for (const QString& file : other.dirListing())
        addFile(file);
    other.close();
}

void PackedFile::appropriate(PackedFile& other)
{
    // The host file has to be taken first, since adopt() closes the other.
    takeOver(other);
    adopt(other);
}

void PackedFile::unzipAll()
{
    const QString source = requireHostFile();
    try {
        unpackEntries(source);
    } catch (const ZipException& failure) {
        base::printStackTrace(failure);
        throw IOException("File [" + source + "] is not a acceptable ZIP file because " + textOf(failure));
    } catch (const IOException& failure) {
        base::printStackTrace(failure);
        throw;
    }
}

void PackedFile::unpackEntries(const QString& source)
{
    const ZipArchive archive(source);
    // Checked before the first file is created.
    if (archive.entryCount() > maxEntries)
        throw ZipException("The archive has too many entries");

    // One allowance for the whole archive, not for each entry: after an entry of 200 MiB, 56 MiB
    // remain for all the others.
    qint64 allowance = maxUnpackedSize;
    for (qint64 index = 0; index < archive.entryCount(); ++index) {
        const QString name = archive.entryName(index);
        if (name.endsWith('/'))
            throw ZipException("File " + source
                               + "contains subdirectories, what isn't supported by PackedFile");

        // requireFile() throws before anything is opened, so an entry named "../x" creates no
        // file.
        QFile target(requireFile(name));
        const auto check = [&target](bool succeeded) {
            if (!succeeded)
                throw IOException(target.fileName() + " (" + target.errorString() + ')');
        };
        check(target.open(QIODevice::WriteOnly));
        allowance -= archive.read(index, allowance, [&](QByteArrayView piece) {
            check(target.write(piece.data(), piece.size()) == piece.size());
        });
        // Data still in the buffer may fail to be written, and closing the file in its destructor
        // would not report that.
        check(target.flush());
    }
}

void PackedFile::zipAll()
{
    const QString target = requireHostFile();
    try {
        const QStringList files = dirListing();
        // Comes before write(), so content over the limits leaves the host file untouched.
        checkCanBeUnpacked(files);
        ZipArchive::write(target, files);
    } catch (const ZipException& failure) {
        throw IOException("File [" + target + "] could not be saved because " + textOf(failure));
    }
    try {
        flushToDisk(target);
    } catch (const IOException&) {
        QFile::remove(target);
        throw;
    }
}

bool PackedFile::save()
{
    // Without a host file the answer is false and nothing is printed.
    return m_sourceFile && base::printingFailures([this] { zipAll(); });
}

bool PackedFile::saveAs(const QString& file)
{
    // The new host file stays set even when saving fails.
    assume(file);
    return save();
}

void PackedFile::close()
{
    // Both fields are cleared before the directory is deleted, so a second close() finds category
    // -1 and does nothing, even if the first one failed.
    const int category = std::exchange(m_category, -1);
    const QString host = std::exchange(m_sourceFile, std::nullopt).value_or(QString());
    try {
        Storage::closeWorkDirectory(category);
    } catch (const IOException& failure) {
        throw IOException("Exception " + textOf(failure) + " on closing the PackedFile [" + host + ']');
    }
}

void PackedFile::batchCopyStream(QIODevice& in, QIODevice& out)
{
    // Copies up to 1024 bytes at a time, so 3000 bytes can go as 1024, 1024 and 952. An empty
    // piece before the end counts as a read failure, which also keeps the loop from running for
    // ever.
    while (!in.atEnd()) {
        const QByteArray piece = in.read(1024);
        if (piece.isEmpty())
            throw IOException(in.errorString());
        if (out.write(piece) != piece.size())
            throw IOException(out.errorString());
    }
    // Reached only on success; after an exception `in` is still open.
    in.close();
}

void PackedFile::copyStream(QIODevice& in, QIODevice& out)
{
    batchCopyStream(in, out);
    out.close();
}

} // namespace vendrel::io
