/*
 * Pins down the text format of colour schemes and their exchange with an open theme. The first two
 * tests work mostly on bytes: twoColors is the reference that writing must reproduce, and most
 * damaged files are variants of it. The last test goes through Doc, exporting the colours of one
 * theme and importing them into a new one.
 */
#include "ThemeFixture.h"

#include "io/Files.h"
#include "theme/package/ColorScheme.h"

#include <QBuffer>

namespace vendrel::theme {
namespace {

using namespace test;

const QByteArray records = "255 000 128 100\n001 002 003 000\n";
// A record is sixteen bytes with its line end, so two colours give a Length of 32. The name is
// Café, whose last letter is written as a question mark.
const QByteArray twoColors =
    "ColourScheme Caf?\nID      5\nVersion 1.2\nLength  32\nCRC     4019926487\nData\n" + records;

// Gives the exception itself, since the tests look into its parameters; without a throw it gives
// one that matches no expected key.
template <typename Step>
base::VRParseException parseFailureOf(const Step& step)
{
    try {
        step();
    } catch (const base::VRParseException& failure) {
        return failure;
    }
    return base::VRParseException("no failure", {"no failure"});
}

using ColorSchemeTest = ThemeFixture;

TEST_F(ColorSchemeTest, WritesAndReadsTheFormat)
{
    EXPECT_EQ(ColorScheme("Café", {QColor(255, 0, 128, 100), QColor(1, 2, 3, 0)}).toBytes(), twoColors);
    // The reader takes a longer word that starts with ID, and ignores what follows the announced
    // 32 bytes.
    const ColorScheme read(QByteArray(twoColors).replace("ID      ", "IDENT ") + "more lines\n");
    EXPECT_EQ(read.toBytes(), twoColors);
}

TEST_F(ColorSchemeTest, RefusesDamagedFiles)
{
    const QString corrupted = "parseException.corrupted_color_scheme_file";
    // With CRLF line ends the name still passes, and the ID value is the first to fail. The last
    // length fits an int but is far more than the data holds.
    const struct {
        const char* good;
        const char* bad;
        QString key;
    } cases[] = {
        {"ColourScheme", "Palette", "parseException.not_a_color_scheme_file"},
        {"ID", "No", corrupted + "_id"},
        {"\n", "\r\n", corrupted + "_idValue"},
        {"Version", "version", corrupted + "_version"},
        {"1.2", "1", corrupted + "_versionValue"},
        {"Length", "Size", corrupted + "_length"},
        {"  32", " 99999999999", corrupted + "_lengthValue"},
        {"CRC", "Sum", corrupted + "_crc"},
        {"\nData", "x\nData", corrupted + "_crcValue"},
        {"Data", "Data ", corrupted + "_noData"},
        {"  32", " 2147483647", corrupted},
    };
    for (const auto& c : cases) {
        const auto failure =
            parseFailureOf([&] { ColorScheme(QByteArray(twoColors).replace(c.good, c.bad)); });
        EXPECT_EQ(failure.getMessage(), "parseException.invalid_color_scheme_file") << c.bad;
        EXPECT_EQ(std::get<QString>(failure.getMessageParams().at(0)), c.key) << c.bad;
    }

    // One byte too few, then a CRC other than the expected 0, then bad records, which are reported
    // although only 16 of the 32 bytes are there.
    const std::pair<QByteArray, const char*> damagedRecords[] = {
        {records.chopped(1), "_shortData"},
        {records, "_CRCError"},
        {"256 000 000 255\n", "_invalidDataEntry"},
        {"12a 000 000 255\n", "_invalidDataEntry"},
    };
    for (const auto& [bytes, part] : damagedRecords) {
        QBuffer in;
        in.setData("Data\n" + bytes);
        in.open(QIODevice::ReadOnly);
        const auto failure = parseFailureOf([&] { std::ignore = ColorScheme::parseData(in, 32, 0); });
        EXPECT_EQ(base::visitFailure(std::get<std::exception_ptr>(failure.getMessageParams().at(0)),
                                     base::messageOf),
                  corrupted + part);
    }
}

TEST_F(ColorSchemeTest, AnExportedSchemeIsImportedWholeOrNotAtAll)
{
    create();
    slot("Title:").set("Dawn");
    slot<Color>("text").set(QColor(9, 8, 7, 0));
    const QString file = m_folder.write("a.col", "replaced");
    Doc::exportColorScheme(file);
    const ColorScheme exported(io::readFile(file));
    EXPECT_EQ(exported.name(), "Dawn");
    EXPECT_EQ(exported.getAsColor(1), QColor(9, 8, 7, 0));

    create();
    // Two colours are too few for this theme; the unset dirty flag shows that none was applied
    // before the failure.
    EXPECT_THROW(Doc::importColorScheme(m_folder.write("short.col", twoColors)),
                 base::IndexOutOfBoundsException);
    EXPECT_FALSE(Doc::isThemeDirty());
    Doc::importColorScheme(file);
    EXPECT_EQ(slot<Color>("text").getColor(), QColor(9, 8, 7, 0));
}

} // namespace
} // namespace vendrel::theme
