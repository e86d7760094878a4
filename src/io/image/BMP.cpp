/*
 * Decodes Windows bitmaps into 32-bit images. BMP::read() goes through the stream in file order:
 * file header, info header with the colour masks, palette, pixel data. Each step relies on the
 * position where the one before stopped. Run-length data is first expanded to one palette index
 * per pixel; other data is read whole and converted pixel by pixel, through the palette up to 8
 * bits and through the channels above. A bad header throws, while pixel data that ends early still
 * gives a picture.
 */
#include "io/image/PictureReader.h"

#include "base/Debug.h"

#include <array>
#include <bit>

namespace vendrel::io {

using base::IOException;

namespace {

constexpr int fileHeaderSize = 14;
constexpr int shortHeaderSize = 12;
constexpr int longHeaderSize = 40;
// From this size on the header itself holds four masks behind its first 40 bytes: 40 + 4 * 4 = 56.
constexpr int headerWithAlphaMaskSize = 56;

enum Compression { Uncompressed = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3, AlphaBitFields = 6 };

/// One colour component within a pixel of 16 bits or more.
class Channel {
public:
    // The mask 0x7C00 gives shift 10 and 5 bits. An empty mask needs its own case because
    // countr_zero() would give 32, and shifting by that is undefined. m_shift must be declared
    // before m_bits, which is computed from it.
    explicit Channel(quint32 mask = 0)
        : m_mask(mask), m_shift(mask ? std::countr_zero(mask) : 0), m_bits(std::bit_width(mask >> m_shift))
    {
    }

    [[nodiscard]] bool exists() const { return m_mask != 0; }

    /// Widens a narrow value by repeating its bits, so that all ones give 255.
    [[nodiscard]] int of(quint32 pixel) const
    {
        // Moves the value to the top of the word, where the loop doubles the filled part until it
        // covers 8 bits. Five bits 10110 become 10110101, which is 181. Of a channel wider than 8
        // bits the upper eight remain.
        quint32 value = m_bits ? (pixel & m_mask) << (32 - m_shift - m_bits) : 0;
        for (int filled = m_bits; filled > 0 && filled < 8; filled *= 2)
            value |= value >> filled;
        return static_cast<int>(value >> 24);
    }

private:
    quint32 m_mask;
    int m_shift;
    int m_bits;
};

struct BmpInfoHeader {
    qint32 biSize = 0;
    qint64 biWidth = 0;
    qint64 biHeight = 0; ///< Negative when the top row is stored first.
    int biBitCount = 0;
    qint32 biCompression = Uncompressed;
    qint32 biClrUsed = 0;
    Channel red, green, blue, alpha;

    [[nodiscard]] bool isIndexed() const { return biBitCount <= 8; }
    [[nodiscard]] bool isRunLength() const
    {
        return biCompression == RunLength8 || biCompression == RunLength4;
    }
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // * 4 = 16 bytes. The 64-bit width keeps the product from overflowing.
    [[nodiscard]] qsizetype rowBytes() const { return (biBitCount * biWidth + 31) / 32 * 4; }
};

using BmpPalette = std::array<QRgb, 256>;

/// Gives the offset of the pixel data.
quint32 readFileHeader(PCBinaryInputStream& in)
{
    if (in.readByte() != 'B' || in.readByte() != 'M')
        throw IOException("Invalid BMP 3.0 File.");
    in.skip(8);
    return in.readInt();
}

void readChannels(PCBinaryInputStream& in, BmpInfoHeader& header)
{
    if (header.biCompression == Uncompressed) {
        const bool narrow = header.biBitCount == 16;
        header.red = Channel(narrow ? 0x7C00 : 0xFF0000);
        header.green = Channel(narrow ? 0x03E0 : 0x00FF00);
        header.blue = Channel(narrow ? 0x001F : 0x0000FF);
        return;
    }
    if (header.isRunLength()) {
        if (header.biBitCount != (header.biCompression == RunLength8 ? 8 : 4))
            throw IOException(
                QString("Run-length data of %1 bits per pixel is not supported").arg(header.biBitCount));
        return;
    }
    const bool hasMasks = header.biCompression == BitFields || header.biCompression == AlphaBitFields;
    if (!hasMasks || (header.biBitCount != 16 && header.biBitCount != 32))
        throw IOException("Compressed BMP files are not supported");
    // The masks start 40 bytes into the info header, either as part of a longer one or right
    // behind a short one, so the stream must stand exactly there.
    for (Channel* channel : {&header.red, &header.green, &header.blue})
        *channel = Channel(in.readInt());
    if (header.biCompression == AlphaBitFields || header.biSize >= headerWithAlphaMaskSize)
        header.alpha = Channel(in.readInt());
}

BmpInfoHeader readInfoHeader(PCBinaryInputStream& in)
{
    BmpInfoHeader header;
    header.biSize = in.readInt();
    const bool isShort = header.biSize == shortHeaderSize;
    // The size counts its own 4 bytes, which have been read already.
    if (!isShort && (header.biSize < longHeaderSize || header.biSize - 4 > in.remaining()))
        throw IOException("The BMP header has an impossible size");

    header.biWidth = isShort ? in.readShort() : in.readInt();
    header.biHeight = isShort ? in.readShort() : in.readInt();
    in.skip(2);
    header.biBitCount = in.readShort();
    if (!isShort) {
        header.biCompression = in.readInt();
        in.skip(12);
        header.biClrUsed = in.readInt();
        in.skip(4);
    }

    // Comes before anything is allocated from these numbers. The height is held in 64 bits, so
    // even the lowest 32-bit value has an absolute value.
    PictureReader::checkSize(header.biWidth, std::abs(header.biHeight));
    if (!QList{1, 4, 8, 16, 24, 32}.contains(header.biBitCount))
        throw IOException(QString("BMP files of %1 bits per pixel are not supported").arg(header.biBitCount));
    readChannels(in, header);
    // Passes the rest of a longer header. Behind a 40-byte header with three masks the position is
    // 66 and the count 54 - 66 = -12, which skip() treats as 0, so the masks are not read again as
    // palette.
    in.skip(qint64(fileHeaderSize) + header.biSize - in.position());
    return header;
}

/// Entries that the file does not give are black.
BmpPalette readPalette(PCBinaryInputStream& in, const BmpInfoHeader& header, quint32 dataOffset)
{
    BmpPalette palette;
    palette.fill(qRgb(0, 0, 0));
    const int entrySize = header.biSize == shortHeaderSize ? 3 : 4;
    // A count of 0 stands for the full palette, such as 16 entries at 4 bits. The space before the
    // pixel data can lower it: from position 54 to offset 94 there is room for 40 / 4 = 10
    // entries.
    qint64 length = header.biClrUsed == 0 && header.isIndexed() ? 1 << header.biBitCount : header.biClrUsed;
    if (length < 0 || length > std::ssize(palette))
        throw IOException("The BMP palette has an impossible size");
    // Some programs store only the colours in use without saying so.
    if (dataOffset >= in.position())
        length = std::min(length, (dataOffset - in.position()) / entrySize);

    QByteArray entry(entrySize, '\0');
    for (qint64 i = 0; i < length; ++i) {
        in.readByteArray(entry);
        // The file stores blue, green, red.
        palette[i] = qRgb(uchar(entry[2]), uchar(entry[1]), uchar(entry[0]));
    }
    return palette;
}

/// Without masks the fourth byte is alpha for some programs and left at zero by the others.
bool usesFourthByte(const QByteArray& data)
{
    // Pixels of 4 bytes need no row padding, so this visits the fourth byte of each pixel. A
    // single non-zero one makes the whole picture use alpha.
    for (qsizetype i = 3; i < data.size(); i += 4) {
        if (data[i] != 0)
            return true;
    }
    return false;
}

/// One palette index per pixel, rows from the bottom. Pixels that the data skips or leaves out keep
/// index 0; a run that goes past the end of a row goes on in the next.
QByteArray decodeRunLengths(PCBinaryInputStream& in, const BmpInfoHeader& header)
{
    const qsizetype width = header.biWidth;
    QByteArray indices(width * std::abs(header.biHeight), '\0');
    const bool nibbles = header.biCompression == RunLength4;
    const auto next = [&in] { return static_cast<quint8>(in.readByte()); };
    // With 4 bits per pixel the high half comes first: the byte 0x4A gives 4, 10, 4, 10 and so on.
    const auto valueOf = [nibbles](quint8 byte, qsizetype i) {
        return char(nibbles ? (i % 2 ? byte & 0x0F : byte >> 4) : byte);
    };

    qsizetype x = 0;
    qsizetype y = 0;
    try {
        while (y * width + x < indices.size()) {
            const qsizetype position = y * width + x;
            const quint8 count = next();
            const quint8 value = next();
            if (count > 0) {
                // Cut at the end of the picture, so that a run cannot write past the buffer.
                const qsizetype length = std::min<qsizetype>(count, indices.size() - position);
                for (qsizetype i = 0; i < length; ++i)
                    indices[position + i] = valueOf(value, i);
                x += length;
            } else if (value == 0) {
                x = 0;
                ++y;
            } else if (value == 1) {
                break;
            } else if (value == 2) {
                // Moves ahead without drawing. A target beyond the picture ends the loop.
                x += next();
                y += next();
            } else {
                const qsizetype length = std::min<qsizetype>(value, indices.size() - position);
                // Literal data fills an even number of bytes: 5 pixels of 4 bits need 3 bytes and
                // take up 4. All of them are read even when `length` was cut, which keeps the
                // stream in step.
                const qsizetype stored = nibbles ? (value + 1) / 2 : value;
                QByteArray literal(stored + stored % 2, '\0');
                in.readByteArray(literal);
                for (qsizetype i = 0; i < length; ++i)
                    indices[position + i] = valueOf(uchar(literal[nibbles ? i / 2 : i]), i);
                x += length;
            }
        }
    } catch (const EOFException& failure) {
        // Pixels decoded so far are kept; the rest stay at index 0.
        base::printErrorLine(base::textOf(failure));
    }
    return indices;
}

QRgb pixelAt(const uchar* row, qsizetype x, const BmpInfoHeader& header, const BmpPalette& palette)
{
    const int bits = header.biBitCount;
    const uchar* first = row + x * bits / 8;
    // The leftmost pixel is in the highest bits. At 4 bits, x = 3 is in byte 12 / 8 = 1 with shift
    // 8 - 4 - 4 = 0, the low half.
    if (header.isIndexed())
        return palette[(*first >> (8 - bits - x * bits % 8)) & ((1 << bits) - 1)];

    quint32 pixel = 0;
    for (int byte = 0; byte < bits / 8; ++byte)
        pixel |= quint32(first[byte]) << (8 * byte);
    return qRgba(header.red.of(pixel), header.green.of(pixel), header.blue.of(pixel),
                 header.alpha.exists() ? header.alpha.of(pixel) : 255);
}

QImage fromIndices(const QByteArray& indices, int width, int height, bool topDown, const BmpPalette& palette)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int stored = 0; stored < height; ++stored) {
        const auto* row = reinterpret_cast<const uchar*>(indices.constData()) + qsizetype(stored) * width;
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(topDown ? stored : height - 1 - stored));
        for (int x = 0; x < width; ++x)
            pixels[x] = palette[row[x]];
    }
    return image;
}

} // namespace

QImage BMP::read(PCBinaryInputStream& in)
{
    const quint32 dataOffset = readFileHeader(in);
    BmpInfoHeader header = readInfoHeader(in);
    const BmpPalette palette = readPalette(in, header, dataOffset);
    // An offset that lies before the current position skips nothing, so the data is then taken
    // from right behind the palette.
    in.skip(dataOffset - in.position());

    const int width = static_cast<int>(header.biWidth);
    const int height = static_cast<int>(std::abs(header.biHeight));
    if (header.isRunLength())
        return fromIndices(decodeRunLengths(in, header), width, height, header.biHeight < 0, palette);

    // Even with padding a row takes at most 4 bytes per pixel, so the limit in checkSize() bounds
    // this at 64,000,000 bytes.
    const QByteArray data = readPixelData(in, header.rowBytes() * height);
    // Must be settled before the image is created, since its format depends on whether there is an
    // alpha channel.
    if (header.biBitCount == 32 && header.biCompression == Uncompressed && usesFourthByte(data))
        header.alpha = Channel(0xFF000000);

    QImage image(width, height, header.alpha.exists() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int stored = 0; stored < image.height(); ++stored) {
        const auto* row = reinterpret_cast<const uchar*>(data.constData()) + stored * header.rowBytes();
        auto* pixels =
            reinterpret_cast<QRgb*>(image.scanLine(header.biHeight < 0 ? stored : height - 1 - stored));
        for (int x = 0; x < width; ++x)
            pixels[x] = pixelAt(row, x, header, palette);
    }
    return image;
}

} // namespace vendrel::io
