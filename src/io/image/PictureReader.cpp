/*
 * Runs a format's read function and turns its IOExceptions into a printed message and a null
 * image. The static helpers serve those read functions.
 */
#include "io/image/PictureReader.h"

#include "base/Debug.h"

namespace vendrel::io {

PictureReader::PictureReader(const QByteArray& bytes, QImage (*read)(PCBinaryInputStream&))
{
    try {
        PCBinaryInputStream in(bytes);
        m_image = read(in);
    } catch (const base::IOException& failure) {
        base::printErrorLine(base::textOf(failure));
    }
}

void PictureReader::checkSize(qint64 width, qint64 height)
{
    constexpr qint64 maxPixels = 16'000'000;
    // Dividing avoids an overflow of width * height, and the height is known to be positive by
    // then.
    if (width <= 0 || height <= 0 || width > maxPixels / height)
        throw base::IOException(QString("A picture cannot be %1 x %2 pixels").arg(width).arg(height));
}

QByteArray PictureReader::readPixelData(PCBinaryInputStream& in, qsizetype size)
{
    QByteArray data(size, '\0');
    try {
        in.readByteArray(data);
    } catch (const EOFException& failure) {
        base::printErrorLine(base::textOf(failure));
    }
    return data;
}

} // namespace vendrel::io
