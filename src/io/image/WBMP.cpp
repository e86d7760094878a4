#include "io/image/PictureReader.h"

#include <optional>

namespace vendrel::io {

namespace {

/// One way to read the size, and the stream as that reading leaves it.
struct Reading {
    qint64 width;
    qint64 height;
    PCBinaryInputStream data;

    [[nodiscard]] qint64 rowBytes() const { return (width + 7) / 8; }

    /// By how many bytes the file is longer or shorter than this size asks.
    [[nodiscard]] qint64 misfit() const { return std::abs(data.remaining() - rowBytes() * height); }
};

/// Seven bits to a byte, the top bit saying that another follows.
std::optional<qint64> readMultiByte(PCBinaryInputStream& in)
{
    qint64 value = 0;
    for (int count = 0; count < 4 && in.remaining() > 0; ++count) {
        const auto byte = static_cast<quint8>(in.readByte());
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return value;
    }
    return std::nullopt;
}

/// Phones write each side as one byte, paint programs as a multi-byte number. They differ from 128 up.
Reading readSize(PCBinaryInputStream in)
{
    PCBinaryInputStream published = in;
    const auto width = static_cast<quint8>(in.readByte());
    const auto height = static_cast<quint8>(in.readByte());
    Reading singleByte{width, height, in};

    const auto longWidth = readMultiByte(published);
    const auto longHeight = readMultiByte(published);
    if (!longWidth || !longHeight)
        return singleByte;
    Reading multiByte{*longWidth, *longHeight, published};
    // Both readings can fit the length exactly (1 to 8 pixels wide, 128 high): the published form wins then.
    const bool bothExact = multiByte.misfit() == 0 && singleByte.misfit() == 0;
    return bothExact || multiByte.misfit() < singleByte.misfit() ? multiByte : singleByte;
}

} // namespace

QImage WBMP::read(PCBinaryInputStream& in)
{
    in.skip(2);
    Reading reading = readSize(in);
    checkSize(reading.width, reading.height);
    const QByteArray data = readPixelData(reading.data, reading.rowBytes() * reading.height);

    QImage bits(reinterpret_cast<const uchar*>(data.constData()), static_cast<int>(reading.width),
                static_cast<int>(reading.height), reading.rowBytes(), QImage::Format_Mono);
    bits.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return bits.convertToFormat(QImage::Format_RGB32);
}

} // namespace vendrel::io
