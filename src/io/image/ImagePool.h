#pragma once

#include <QImage>
#include <QUrl>

namespace vendrel::io {

/// The process-wide cache of decoded pictures. Each request takes a reference; an entry goes when it
/// is released once more than it was requested. A file that changed is decoded again. Safe on any thread.
class ImagePool {
public:
    ImagePool() = delete;

    /// Throws FileNotFoundException when the file cannot be read, or is a BMP or WBMP that its reader
    /// refuses. Gives a null image for another file that is no picture.
    [[nodiscard]] static QImage getImage(const QUrl& url);
    [[nodiscard]] static QImage getImage(const QString& file) { return getImage(urlOf(file)); }

    /// As getImage(), always with 32 bits and alpha.
    [[nodiscard]] static QImage getBufferedImage(const QUrl& url);

    /// Requests a picture and releases it at once, which leaves it cached.
    [[nodiscard]] static QImage borrowImage(const QUrl& url);

    static void dispose(const QUrl& url);
    static void dispose(const QString& file) { dispose(urlOf(file)); }

    /// Empties the cache.
    static void dispose();

    [[nodiscard]] static QUrl urlOf(const QString& file);

    /// The "jar:" address of a picture inside a ZIP archive.
    [[nodiscard]] static QUrl urlOf(const QString& archive, const QString& entry);
};

} // namespace vendrel::io
