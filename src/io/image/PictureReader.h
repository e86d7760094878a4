#pragma once

#include "io/image/PCBinaryInputStream.h"

#include <QImage>

namespace vendrel::io {

/// What the BMP and WBMP readers share. They print why a picture is refused and then have no image.
class PictureReader {
public:
    /// Null when the picture was refused.
    [[nodiscard]] const QImage& getImage() const { return m_image; }

    /// Throws IOException for a size that no picture can have or that is too large to hold.
    static void checkSize(qint64 width, qint64 height);

    /// The next `size` bytes. What is missing of them is reported and reads as zeros.
    [[nodiscard]] static QByteArray readPixelData(PCBinaryInputStream& in, qsizetype size);

protected:
    PictureReader(const QByteArray& bytes, QImage (*read)(PCBinaryInputStream&));

private:
    QImage m_image;
};

/// Reads Windows bitmaps of 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or run-length encoded.
class BMP : public PictureReader {
public:
    explicit BMP(const QByteArray& bytes) : PictureReader(bytes, read) {}

private:
    static QImage read(PCBinaryInputStream& in);
};

/// Reads black-and-white wireless bitmaps.
class WBMP : public PictureReader {
public:
    explicit WBMP(const QByteArray& bytes) : PictureReader(bytes, read) {}

private:
    static QImage read(PCBinaryInputStream& in);
};

} // namespace vendrel::io
