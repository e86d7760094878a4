/*
 * Loads pictures from plain files or ZIP entries and caches them by URL. getImage() splits the URL
 * into a Source, takes the file's stamp and decodes only when the cached stamp differs. The pool
 * and its counts are shared by all callers under one mutex, and a getImage() is balanced by a
 * dispose() of the same URL.
 */
#include "io/image/ImagePool.h"

#include "base/Debug.h"
#include "base/Text.h"
#include "io/Files.h"
#include "io/ZipArchive.h"
#include "io/image/PictureReader.h"

#include <QFileInfo>
#include <QHash>

#include <mutex>
#include <sys/stat.h>

namespace vendrel::io {

using base::FileNotFoundException;

namespace {

constexpr qint64 maxArchivedPictureSize = 16 << 20;
constexpr QLatin1String archivedFilePrefix("file:");

/// Where a picture's bytes are.
struct Source {
    QString file;
    std::optional<QString> entry;
};

Source sourceOf(const QUrl& url)
{
    if (url.scheme() != "jar")
        return {url.toLocalFile(), std::nullopt};

    // Folder and entry names may hold a "!" too.
    const QString path = url.path().mid(archivedFilePrefix.size());
    // Takes the first "!" that has an existing file before it. In "/a!b/c.zip!/d.bmp" the part
    // "/a" is no file, "/a!b/c.zip" is, and the entry becomes "d.bmp".
    qsizetype mark = path.indexOf('!');
    while (mark >= 0 && !QFileInfo(path.left(mark)).isFile())
        mark = path.indexOf('!', mark + 1);
    const QString entry = path.mid(mark + 1);
    return {path.left(mark), entry.startsWith('/') ? entry.mid(1) : entry};
}

/// Differs whenever the file was written or replaced. Finer than QFileInfo's milliseconds.
using Stamp = std::tuple<ino_t, off_t, time_t, long>;

std::optional<Stamp> stampOf(const QString& file)
{
    struct stat status {};
    if (::stat(QFile::encodeName(file), &status) != 0)
        return std::nullopt;
    // The status change time also moves when a program sets the modification time back.
    return Stamp{status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

QByteArray bytesOf(const Source& source)
{
    if (!source.entry)
        return readFile(source.file);

    const ZipArchive archive(source.file);
    const auto index = archive.indexOf(*source.entry);
    if (!index)
        throw FileNotFoundException(*source.entry);
    QByteArray bytes;
    archive.read(*index, maxArchivedPictureSize, [&](QByteArrayView piece) { bytes += piece; });
    return bytes;
}

QImage decode(const Source& source, const QUrl& url)
{
    QByteArray bytes;
    try {
        bytes = bytesOf(source);
    } catch (const base::IOException&) {
        throw FileNotFoundException(url.toString(), std::current_exception());
    }

    const QString extension =
        base::afterLastDot(base::fileNameOf(source.entry.value_or(source.file))).toLower();
    if (extension != "bmp" && extension != "wbmp") {
        const QImage image = QImage::fromData(bytes);
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    QImage image = extension == "bmp" ? BMP(bytes).getImage() : WBMP(bytes).getImage();
    if (image.isNull())
        throw FileNotFoundException(url.toString());
    return image;
}

struct Tuple {
    QImage image;
    std::optional<Stamp> stamp;
    // Requests minus releases. After one request it is 1; the first release leaves 0 and the entry
    // cached, the second gives -1 and removes it.
    int count = 0;
};

std::mutex poolMutex; ///< Guards `pool`, which the GUI thread and the loading worker use.
QHash<QUrl, Tuple> pool;

} // namespace

QImage ImagePool::getImage(const QUrl& url)
{
    const Source source = sourceOf(url);
    // Taken before decoding: if the file changes in between, the older stamp makes the next
    // request decode it again.
    const auto stamp = stampOf(source.file);

    // Held while decoding, so two threads do not decode the same picture twice. If decode()
    // throws, the pool is unchanged.
    const std::scoped_lock lock(poolMutex);
    Tuple entry = pool.value(url);
    // A new entry has an empty stamp, which would equal that of a file that cannot be examined,
    // hence the separate test. The count survives a new decoding.
    if (!stamp || entry.stamp != stamp) {
        entry.image = decode(source, url);
        entry.stamp = stamp;
    }
    ++entry.count;
    pool.insert(url, entry);
    return entry.image;
}

QImage ImagePool::getBufferedImage(const QUrl& url)
{
    return getImage(url).convertToFormat(QImage::Format_ARGB32);
}

QImage ImagePool::borrowImage(const QUrl& url)
{
    QImage image = getImage(url);
    // Locks the mutex itself, which is not recursive, so getImage() must have released it by now.
    dispose(url);
    return image;
}

void ImagePool::dispose(const QUrl& url)
{
    const std::scoped_lock lock(poolMutex);
    if (const auto entry = pool.find(url); entry != pool.end() && --entry->count < 0)
        pool.erase(entry);
}

void ImagePool::dispose()
{
    const std::scoped_lock lock(poolMutex);
    pool.clear();
}

QUrl ImagePool::urlOf(const QString& file)
{
    // The absolute path gives a file one key, whichever directory a relative name started from.
    return QUrl::fromLocalFile(absolutePathOf(file));
}

QUrl ImagePool::urlOf(const QString& archive, const QString& entry)
{
    QUrl url;
    url.setScheme("jar");
    url.setPath(archivedFilePrefix + absolutePathOf(archive) + '!' + entry);
    return url;
}

} // namespace vendrel::io
