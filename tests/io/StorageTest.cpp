/*
 * Checks the files that Storage creates, renames and deletes, and the name filters used for
 * listing them. Work directories are known by a category number from createWorkDirectory() until
 * closeWorkDirectory() deletes their files. The tests look at the real directories before and
 * after, including neighbours that must survive.
 */
#include "io/Storage.h"

#include "io/FileFilterType.h"
#include "io/Files.h"
#include "support/Support.h"

namespace vendrel::io {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(StorageTest, RotatesBackupsWithoutClosingGaps)
{
    const Folder folder;
    EXPECT_EQ(Storage::makeBackupFile(folder.path("t")), folder.path("t.bak"));
    // Each file contains its own name, which shows later where it has moved.
    for (const char* name : {"t.bak", "t.02.bak", "t.09.bak", "t.10.bak"})
        folder.write(name, name);

    EXPECT_EQ(Storage::makeBackupFile(folder.path("t")), folder.path("t.bak"));
    // Each backup moves up by one number, so 02 becomes 03 although 01 was free. The old t.10.bak
    // is dropped for t.09.bak, and t.bak is left free for the caller to write.
    EXPECT_THAT(folder.names(), ElementsAre("t.01.bak", "t.03.bak", "t.10.bak"));
    EXPECT_EQ(readFile(folder.path("t.01.bak")), "t.bak");
    EXPECT_EQ(readFile(folder.path("t.10.bak")), "t.09.bak");
}

TEST(StorageTest, HandsOutEachWorkDirectoryOnceAndRemovesOnlyItsOwnFiles)
{
    const Folder outside;
    outside.write("precious", "x");
    const int category = Storage::createWorkDirectory("work");
    EXPECT_EQ(Storage::createWorkDirectory("work"), -1);
    Storage::openOutputStream(category, "a")->write("x");
    // Closing must delete this link without following it, or the file outside would be lost.
    QFile::link(outside.path(), Storage::getFile(category, "link"));

    Storage::closeWorkDirectory(category);
    // Closing twice does no harm, and closing TEMP leaves its directory in place.
    Storage::closeWorkDirectory(category);
    Storage::closeWorkDirectory(Storage::TEMP);
    EXPECT_TRUE(QFileInfo::exists(Storage::hostDirectory(Storage::TEMP)));
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
    EXPECT_THAT(outside.names(), ElementsAre("precious"));
    EXPECT_EQ(failureOf([] { std::ignore = Storage::getPathname(-5, "a"); }),
              "Category [-5] wasn't declared");
    EXPECT_THAT(Storage::createTempName("a").toStdString(), testing::MatchesRegex("a_[0-9A-F]{16}"));
}

TEST(StorageTest, SaysWhyAWorkDirectoryStaysBehind)
{
    const int category = Storage::createWorkDirectory("kept");
    const QString directory = Storage::hostDirectory(category);
    Storage::openOutputStream(category, "a")->write("x");
    // Closing removes files but does not descend into directories, so this one keeps its parent
    // from being removed.
    QDir(directory).mkdir("inner");

    const QString printed = standardOutputOf([&] { Storage::closeWorkDirectory(category); });
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr("[" + directory.toStdString() + "]"));
    EXPECT_THAT(printed.toStdString(), testing::HasSubstr("Directory not empty"));
    EXPECT_THAT(namesIn(directory), ElementsAre("inner"));
    // Cleans up by hand, since closing has left the directory behind.
    QDir(directory).removeRecursively();
}

TEST(StorageTest, KnowsWhichNamesPhonesAccept)
{
    // Only the part after the last slash counts, so the accents in the folder name do no harm.
    EXPECT_TRUE(Storage::hasGoodName("/déjà/a b<\x7f.png"));
    for (const char* name : {"a&b", "a'b", "a\"b", "a\tb", "é"})
        EXPECT_FALSE(Storage::hasGoodName(name)) << name;
}

TEST(FileFilterTest, AcceptsByEnding)
{
    const Folder folder;
    // The last name makes f.png a folder, which must not be listed despite its ending. A bare .png
    // does not count as having the ending either.
    for (const char* name : {"a.PNG", "x.y.png", ".png", "a.", "f.png/inner.png"})
        folder.write(name, "");
    EXPECT_THAT(Storage::readDirectoryContent(
                    folder.path(), [](const QFileInfo& file) { return FileFilterType("png").accept(file); }),
                ElementsAre(folder.path("a.PNG"), folder.path("x.y.png")));

    FileFilterTypeJFileChooser filter;
    filter.setDescription("Images ");
    filter.addType("bmp");
    filter.addType(".png");
    EXPECT_EQ(filter.getDescription(), "Images (*.bmp; *.png)");
    // The picture need not exist, as its name decides. Folders pass whatever they are called.
    EXPECT_TRUE(filter.accept(QFileInfo("LOGO.BMP")) && filter.accept(QFileInfo(folder.path())));
    // The whole ending must match: wbmp merely ends in bmp.
    EXPECT_FALSE(filter.accept(QFileInfo("logo.wbmp")));
}

} // namespace
} // namespace vendrel::io
