/*
 * Compares the BMP and WBMP decoders with ImageMagick and checks how ImagePool caches pictures. A
 * test has a picture painted, or patches and builds one byte by byte, and then lets both sides
 * decode the same file to raw pixels. Damaged input goes straight to the BMP and WBMP classes,
 * where a null image means refusal. Header fields are patched with withInt() at their offsets from
 * the start of the file.
 */
#include "io/Files.h"
#include "io/image/ImagePool.h"
#include "io/image/PictureReader.h"
#include "support/Support.h"

namespace vendrel::io {
namespace {

using namespace test;

QByteArray rgbaOf(const QImage& image)
{
    // This format has four bytes per pixel in the order red, green, blue, alpha on every platform.
    // Rows therefore need no padding, and the bytes can be compared with ImageMagick's raw output.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    return {reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes()};
}

constexpr int fileHeaderSize = 14;

QByteArray withInt(QByteArray bytes, int offset, qint32 value)
{
    // Overwrites four bytes, even where the field at the offset is only two bytes wide. The caller
    // makes sure that they lie within the data.
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

class PictureTest : public testing::Test {
protected:
    /// Has ImageMagick paint a picture; `format` is the last of the options.
    QString painted(const QString& size, const QString& options)
    {
        // The fixed seed makes plasma paint the same picture in each run.
        QStringList arguments =
            QStringList{"-seed", "1", "-size", size, "plasma:red-blue", "-depth", "8"} + options.split(' ');
        QString file = m_folder.path(options.endsWith("WBMP") ? "a.wbmp" : "a.BMP");
        // The prefix forces the format whatever the file name says: "-monochrome BMP3" ends as
        // BMP3: followed by the path.
        arguments.last() += ':' + file;
        run("convert", arguments);
        return file;
    }

    static void expectAsImageMagickReads(const QString& file)
    {
        // painted() reuses its file names, so the pool is emptied to have the picture decoded
        // anew.
        ImagePool::dispose();
        EXPECT_TRUE(rgbaOf(ImagePool::getImage(file)) == run("convert", {file, "-depth", "8", "rgba:-"}));
    }

    Folder m_folder;
};

TEST_F(PictureTest, DecodesWhatImageMagickWrites)
{
    // Odd widths bring padding into play: 13 pixels of 24 bits take 39 bytes and are stored as 40.
    // In WBMP a size from 128 up takes two bytes, 300 being 0x82 0x2C, and widths of 8 and 9 lie
    // on both sides of a byte boundary.
    const std::pair<const char*, const char*> cases[] = {
        {"13x7", "-monochrome BMP3"},
        {"13x7", "-colors 16 -compress none BMP3"},
        {"33x17", "-colors 200 -type Palette -compress none BMP3"},
        {"33x17", "-colors 200 -type Palette BMP3"},
        {"13x7", "-type TrueColor BMP3"},
        {"13x7", "-alpha set -channel A -fx i/w +channel -define bmp3:alpha=true BMP3"},
        {"13x7", "-monochrome BMP2"},
        {"13x7", "-colors 16 BMP2"},
        {"33x17", "-colors 200 -type Palette BMP2"},
        {"13x7", "-type TrueColor BMP2"},
        {"13x7", "-type TrueColor BMP"},
        {"33x17", "-colors 200 -type Palette -compress none BMP"},
        {"33x17", "-colors 200 -type Palette BMP"},
        {"13x7", "-monochrome BMP"},
        {"13x7", "-type Grayscale BMP"},
        {"13x7", "-colors 2 BMP"},
        {"13x7", "-colors 16 BMP"},
        {"13x7", "-alpha set -channel A -fx i/w +channel BMP"},
        {"13x7", "-define bmp:subtype=RGB565 BMP"},
        {"13x7", "-define bmp:subtype=RGB555 BMP"},
        {"10x2", "-monochrome WBMP"},
        {"176x220", "-monochrome WBMP"},
        {"101x130", "-monochrome WBMP"},
        {"1x128", "-monochrome WBMP"},
        {"5x128", "-monochrome WBMP"},
        {"8x128", "-monochrome WBMP"},
        {"9x128", "-monochrome WBMP"},
        {"8x129", "-monochrome WBMP"},
        {"3x300", "-monochrome WBMP"},
    };
    for (const auto& [size, options] : cases) {
        SCOPED_TRACE(std::string(size) + " " + options);
        expectAsImageMagickReads(painted(size, options));
    }
}

TEST_F(PictureTest, DecodesTopDownRowsAndDeepPixelsWithoutMasks)
{
    const QByteArray plain = readFile(painted("12x6", "-type TrueColor BMP3"));
    const auto reinterpreted = [&](int bits) {
        // Keeps rows at 36 bytes, so the pixel data fits unchanged: 12 pixels of 24 bits become 9
        // of 32 or 18 of 16. The write at 28 also covers the lower half of the compression field,
        // which stays zero.
        return withInt(withInt(plain, 28, bits), 18, 12 * 24 / bits);
    };
    // A negative height means that the first stored row is the top one.
    expectAsImageMagickReads(m_folder.write("top.bmp", withInt(plain, 22, -6)));
    expectAsImageMagickReads(m_folder.write("32.bmp", reinterpreted(32)));
    expectAsImageMagickReads(m_folder.write("16.bmp", reinterpreted(16)));
}

TEST_F(PictureTest, DecodesMasksThatFollowTheHeader)
{
    // Older writers put the masks after a header of 40 bytes instead of inside a longer one.
    const QByteArray inside = readFile(painted("13x7", "-define bmp:subtype=RGB565 BMP"));
    // Keeps the first 40 bytes of the long header and the 12 bytes of masks behind them, then
    // skips to the pixels, whose position is stored at offset 10.
    const QByteArray after = inside.left(fileHeaderSize + 40) + inside.mid(fileHeaderSize + 40, 12)
        + inside.mid(qFromLittleEndian<qint32>(inside.constData() + 10));
    expectAsImageMagickReads(m_folder.write(
        "after.bmp",
        withInt(withInt(withInt(after, 2, int(after.size())), 10, fileHeaderSize + 52), 14, 40)));
}

/// A bitmap of 7 x 4 pixels and 16 colours whose pixel data is run-length encoded.
QByteArray runLengthBitmap(int bits, const QByteArray& hexData)
{
    const QByteArray data = QByteArray::fromHex(hexData);
    // 14 bytes of file header and 40 of bitmap header. A palette of 16 times 4 bytes follows, so
    // the pixel data starts at 118.
    QByteArray bytes = "BM" + QByteArray(52, '\0');
    const std::pair<int, int> fields[] = {
        {2, 54 + 64 + int(data.size())}, {10, 54 + 64},          {14, 40}, {18, 7}, {22, 4},
        {30, bits == 8 ? 1 : 2},         {34, int(data.size())}, {46, 16}};
    for (const auto& [offset, value] : fields)
        bytes = withInt(bytes, offset, value);
    // Planes and depth are fields of two bytes. Using withInt() at 28 would wipe the compression
    // written at 30 by the loop.
    bytes[26] = 1;
    bytes[28] = char(bits);
    // Entry 1 becomes 10 20 30 00 and entry 15 becomes f1 e2 d0 00, in the order blue, green, red.
    // Without the padding to six digits, entry 0 would be too short.
    for (int i = 0; i < 16; ++i)
        bytes += QByteArray::fromHex(QByteArray::number(0x102030 * i, 16).rightJustified(6, '0')) + '\0';
    return bytes + data;
}

// In the 4-bit data, 0412 gives the pixels 1 2 1 2 and 0003 3450 the literal pixels 3 4 5, which
// fills a row of 7. The next row ends after five pixels, 00020201 moves two right and one row up,
// 03ff draws three pixels, and 0001 ends the picture.
TEST_F(PictureTest, DecodesRunLengthsAsImageMagickDoes)
{
    // Runs, literal pixels with their padding, an early end of a row, a jump and an early end.
    expectAsImageMagickReads(m_folder.write(
        "4.bmp", runLengthBitmap(4, "0412 0003 3450 0000 0005 abcde000 0000 00020201 03ff 0001 0000")));
    // The three literal bytes 05 06 07 are padded to an even count. The jump leaves the second row
    // at once, so that row has no pixels of its own.
    expectAsImageMagickReads(m_folder.write(
        "8.bmp", runLengthBitmap(8, "0402 0003 050607 00 0000 0002 0201 0304 0000 020f 0001 0000")));
}

TEST_F(PictureTest, RefusesImpossibleHeaders)
{
    const QByteArray good = readFile(painted("13x7", "-colors 16 -compress none BMP3"));
    // Several values aim at overflow: INT_MIN has no positive counterpart, and 1 << 30 palette
    // entries of four bytes come to 0 in 32 bits. The cut at 60 falls into the palette, which
    // starts at 54.
    const std::pair<const char*, QByteArray> cases[] = {
        {"signature", "BX" + good.mid(2)},
        {"cut in the header", good.left(30)},
        {"cut in the palette", good.left(60)},
        {"header size", withInt(good, 14, INT_MAX)},
        {"negative width", withInt(good, 18, -1)},
        {"lowest height", withInt(good, 22, INT_MIN)},
        {"too many pixels", withInt(withInt(good, 18, 4001), 22, 4000)},
        {"bits per pixel", withInt(good, 28, 7)},
        {"run-length data of another depth", withInt(good, 30, 1)},
        {"palette size", withInt(good, 46, 1 << 30)},
    };
    for (const auto& [damage, bytes] : cases)
        EXPECT_TRUE(BMP(bytes).getImage().isNull()) << damage;
    // The first picture ends after its width, the second has a width of 0. The explicit lengths
    // are needed because the data contains zero bytes.
    EXPECT_TRUE(WBMP(QByteArray("\0\0\5", 3)).getImage().isNull());
    EXPECT_TRUE(WBMP(QByteArray("\0\0\0\5", 4)).getImage().isNull());
}

TEST_F(PictureTest, ReadsMissingPixelsAndColoursAsBlack)
{
    // Rows of 12 bytes are stored from the bottom up, so cutting off the last one removes the top
    // row of the picture.
    const QImage cut = BMP(readFile(painted("4x4", "-type TrueColor BMP3")).chopped(12)).getImage();
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_NE(cut.pixelColor(0, 3), QColor(Qt::black));

    QByteArray twoColours = withInt(readFile(painted("13x7", "-colors 16 -compress none BMP3")), 46, 2);
    // A row of 13 pixels at 4 bits takes 8 bytes with padding, so this is the first byte of the
    // top row. Its first pixel now has index 15, beyond the two colours left.
    twoColours[twoColours.size() - 8] = '\xF0';
    EXPECT_EQ(BMP(twoColours).getImage().pixelColor(0, 0), QColor(Qt::black));
}

TEST_F(PictureTest, ReadsOneByteSizesFrom128Up)
{
    // By the format's own rule the high bit of \xB0 would continue the number in the next byte,
    // but 176 and 220 are expected here. Each row has 22 bytes, and 0x7F is one black pixel
    // followed by seven white ones.
    const QImage image = WBMP(QByteArray("\0\0\xB0\xDC", 4) + QByteArray(22 * 220, '\x7F')).getImage();
    EXPECT_EQ(image.size(), QSize(176, 220));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::white));
}

TEST_F(PictureTest, PoolKeepsAPictureUntilItIsReleasedOnceTooOftenOrChanges)
{
    const QString file = m_folder.writePicture("a.png", {2, 2}, Qt::red);
    // The cache key tells whether the pool returns the same decoded picture or has read the file
    // again.
    const qint64 first = ImagePool::getImage(file).cacheKey();
    ImagePool::dispose(file);
    EXPECT_EQ(ImagePool::getImage(file).cacheKey(), first);
    ImagePool::dispose(file);
    // By now there were two calls of getImage() and, with this one, three releases. An equal
    // number is not yet enough to drop the picture.
    ImagePool::dispose(file);
    EXPECT_NE(ImagePool::getImage(file).cacheKey(), first);

    m_folder.writePicture("a.png", {30, 30}, Qt::blue);
    EXPECT_EQ(ImagePool::getImage(file).pixelColor(0, 0), QColor(Qt::blue));

    EXPECT_TRUE(ImagePool::getImage(m_folder.write("text.png", "text")).isNull());
    // The decoder is chosen by the end of the name, in any case and even without a dot. Bad
    // content throws here, whereas text.png above gives a null image.
    for (const char* name : {"text.bmp", "BMP", "WBmp"}) {
        EXPECT_THROW(std::ignore = ImagePool::getImage(m_folder.write(name, "BX")),
                     base::FileNotFoundException)
            << name;
    }
    // The blue picture has not been released, but a missing file must throw all the same.
    QFile::remove(file);
    EXPECT_THROW(std::ignore = ImagePool::getImage(file), base::FileNotFoundException);
}

} // namespace
} // namespace vendrel::io
