/*
 * Packs and unpacks ZIP archives through PackedFile and checks what is left on disk afterwards.
 * Input archives come from writeZip(), and unzipped() reads one result back, so that outside tools
 * take part in both directions. Folder holds the archives, while temporaryFiles() shows whether
 * unpacked entries outlive their PackedFile.
 */
#include "io/PackedFile.h"

#include "io/Files.h"
#include "support/Support.h"

namespace vendrel::io {
namespace {

using namespace test;

const Entries sample = {{".hidden", "x"}, {"a b.png", noise(100'000)}, {"empty", ""}, {"config.jrk", "<a/>"}};

TEST(PackedFileTest, ExchangesArchivesWithOutsideTools)
{
    const Folder folder;
    {
        PackedFile packed(folder.writeZip("in.jqt", sample));
        for (const auto& [name, content] : sample)
            EXPECT_EQ(packed.readEntry(name), content) << name;
        // No entry is called x, yet getFile() gives a path for it. Its parent is the unpacking
        // directory, which only the owner may enter.
        EXPECT_EQ(run("stat", {"-c%a", QFileInfo(packed.getFile("x").value()).path()}), "700\n");
        ASSERT_TRUE(packed.saveAs(folder.write("out.jqt", "replaced")));
    }
    EXPECT_EQ(unzipped(folder.path("out.jqt")), sample);
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());

    PackedFile empty;
    EXPECT_FALSE(empty.save());
    ASSERT_TRUE(empty.saveAs(folder.path("empty.zip")));
    EXPECT_THAT(PackedFile(folder.path("empty.zip")).dirListing(), testing::IsEmpty());
}

TEST(PackedFileTest, RefusesHostileArchivesAndLeavesNothingBehind)
{
    const Folder folder;
    const auto zipped = [&](const Entries& entries) { return readFile(folder.writeZip("a.zip", entries)); };
    // The new name needs four characters like 1234, as ../x has, because a ZIP file records the
    // lengths of names and the offsets of entries. The replacement reaches every place where the
    // name is kept.
    const auto withName = [&](const char* name) { return zipped({{"1234", "x"}}).replace("1234", name); };
    Entries crowd;
    // Runs up to and including the limit, which makes one entry too many.
    for (int i = 0; i <= PackedFile::maxEntries; ++i)
        crowd[QString::number(i)] = "";
    // Two of these exceed the limit by one or two bytes, depending on whether it is odd or even.
    const QByteArray overHalf(PackedFile::maxUnpackedSize / 2 + 1, '\0');

    const struct {
        const char* attack;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"no archive", "plain text", "is not a acceptable ZIP file"},
        {"folder", zipped({{"sub/a", "x"}}), "contains subdirectories"},
        {"parent folder", withName("../x"), "not a plain file name"},
        {"backslash", withName("..\\x"), "not a plain file name"},
        {"parent itself", zipped({{"zz", "x"}}).replace("zz", ".."), "not a plain file name"},
        {"wrong checksum", zipped({{"a", "abcdef"}}).replace("abcdef", "abcdeg"), "CRC error"},
        {"too many entries", zipped(crowd), "too many entries"},
        {"too large in sum", zipped({{"a", overHalf}, {"b", overHalf}}), "too large"},
    };
    for (const auto& c : cases) {
        const QString failure =
            failureOf<base::IOException>([&] { PackedFile(folder.write("a.zip", c.bytes)); });
        EXPECT_THAT(failure, testing::AllOf(HasText("Could not unpack the file ["), HasText(c.reason)))
            << c.attack;
        // The constructor threw, and whatever it had unpacked by then must be gone as well.
        EXPECT_THAT(temporaryFiles(), testing::IsEmpty()) << c.attack;
    }
}

TEST(PackedFileTest, UnpacksALinkAsAPlainFile)
{
    const Folder folder;
    QFile::link("/etc/passwd", folder.path("link"));
    // With -y the link itself is stored, its target being the content. Had unpacking made a link
    // again, readEntry() would return the text of the password file.
    run("zip", {"-qy", "a.zip", "link"}, folder.path());
    EXPECT_EQ(PackedFile(folder.path("a.zip")).readEntry("link"), "/etc/passwd");
}

TEST(PackedFileTest, KeepsNamesInsideItsDirectory)
{
    const Folder folder;
    const QString source = folder.write("photo.large.JPG", "x");
    PackedFile packed;
    for (const char* name : {"../x", "a/b", "a\\b", ".", "..", ""})
        EXPECT_FALSE(packed.getFile(name) || packed.copyFile(source, name) || packed.removeFile(name))
            << name;

    // Only the last ending is taken over: photo.large.JPG becomes wallpaper.JPG.
    EXPECT_TRUE(packed.addFileAs(source, "wallpaper"));
    EXPECT_FALSE(packed.newFile("wallpaper.JPG"));
    // A copy that cleared its target first would lose the content checked below.
    EXPECT_TRUE(packed.addFile(packed.getFile("wallpaper.JPG").value())) << "onto itself";
    EXPECT_EQ(packed.readEntry("wallpaper.JPG"), "x");
}

TEST(PackedFileTest, TakesHostAndEntriesFromAnother)
{
    const Folder folder;
    const QString archive = folder.writeZip("a.zip", sample);
    PackedFile own, assumed(archive), appropriated(archive);

    own.assume(assumed);
    EXPECT_EQ(own.hostFile(), archive);
    EXPECT_THAT(own.dirListing(), testing::IsEmpty());
    own.appropriate(appropriated);
    EXPECT_EQ(own.dirListing().size(), 4);
    // Three packed files are still alive here, yet only one directory may remain.
    EXPECT_EQ(temporaryFiles().size(), 1);
}

TEST(PackedFileTest, AFullDiskLeavesNoPartialArchive)
{
    const Folder folder;
    PackedFile packed;
    packed.writeEntry("big", noise(200'000));
    // Set only now, since writing the entry of 200'000 bytes would itself fail under it. Noise
    // hardly shrinks, so the archive must hit the limit.
    const FileSizeLimit limit(100'000);
    EXPECT_FALSE(packed.saveAs(folder.path("a.zip")));
    EXPECT_THAT(folder.names(), testing::IsEmpty());
}

TEST(PackedFileTest, WritesNoArchiveThatItWouldRefuse)
{
    const Folder folder;
    PackedFile packed;
    packed.writeEntry("big", "");
    // Grows the file to one byte past the limit without writing any content.
    QFile::resize(packed.getFile("big").value(), PackedFile::maxUnpackedSize + 1);
    EXPECT_FALSE(packed.saveAs(folder.path("a.zip")));

    PackedFile crowded;
    for (int i = 0; i <= PackedFile::maxEntries; ++i)
        crowded.writeEntry(QString::number(i), "");
    EXPECT_FALSE(crowded.saveAs(folder.path("b.zip")));
    EXPECT_THAT(folder.names(), testing::IsEmpty());
}

} // namespace
} // namespace vendrel::io
