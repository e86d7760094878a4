/*
 * Checks the file search on real temporary folders. A helper runs one search to its end in the
 * calling thread and records the folders and files that the callbacks report, together with the
 * outcome. The tests compare these with expected names to pin down the pattern rules, the walk
 * through subfolders, the limit on results and the response to a stop request.
 */
#include "ui/dialogs/FileSearch.h"
#include "support/Support.h"

#include <QFile>

namespace vendrel::ui {
namespace {

using test::Folder;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

struct Walk {
    QStringList folders;
    QStringList files;
    FileSearch::Outcome outcome;
};

Walk walk(const FileSearch::Request& request, const std::function<void(std::stop_source&)>& onFile = {})
{
    Walk walk;
    std::stop_source stop;
    // Drops the searched folder and the slash after it: below "/t", "/t/sub/deep.png" becomes
    // "sub/deep.png". The searched folder itself becomes an empty string.
    const auto below = [&request](const QString& path) { return path.mid(request.folder.size() + 1); };
    FileSearch search(
        request, [&](const QString& folder) { walk.folders << below(folder); },
        [&](const QString& file) {
            walk.files << below(file);
            if (onFile)
                onFile(stop);
        });
    walk.outcome = search.run(stop.get_token());
    return walk;
}

TEST(FileSearchTest, MatchesWholeNamesWithOnlyTheStarSpecial)
{
    const Folder folder;
    for (const char* name : {"logo.png", "LOGO2.PNG", "logo", "a(1)+b.png", "aXb.png", "a.b.png", "ab.png",
                             "\u00c4.png", "sub/deep.png", "sub/deep.wav"})
        folder.write(name, "");
    // The link in sub points back to the searched folder, so a search that followed it would go
    // round in a loop.
    ASSERT_TRUE(QFile::link("..", folder.path("sub/loop")));

    // The pattern has to cover the extension too: "logo" finds the file logo but not logo.png.
    // Case is ignored for LOGO2.PNG but not for the umlaut, and brackets, dots and plus signs
    // stand for themselves.
    const struct {
        const char* pattern;
        QStringList extensions;
        bool subFolders;
        QStringList found;
    } cases[] = {
        {"logo", {"png"}, true, {}},
        {"logo", {}, true, {"logo"}},
        {"logo*", {"png", "gif"}, true, {"logo.png", "LOGO2.PNG"}},
        {"a(1)+b*", {}, true, {"a(1)+b.png"}},
        {"a.b.png", {}, true, {"a.b.png"}},
        {"a[", {}, true, {}},
        {"\u00e4*", {}, true, {}},
        {"\u00c4*", {}, true, {"\u00c4.png"}},
        {"*", {"wav"}, true, {"sub/deep.wav"}},
        {"*", {"wav"}, false, {}},
        {"deep*", {}, true, {"sub/deep.png", "sub/deep.wav"}},
    };
    for (const auto& c : cases) {
        const Walk result = walk({folder.path(), c.pattern, c.extensions, c.subFolders});
        EXPECT_THAT(result.files, UnorderedElementsAreArray(c.found)) << c.pattern;
        EXPECT_EQ(result.outcome.countResults, c.found.size()) << c.pattern;
        EXPECT_FALSE(result.outcome.isStopped) << c.pattern;
    }
    // The folder that the link leads back to is not searched again.
    EXPECT_THAT(walk({folder.path(), "*"}).folders, UnorderedElementsAreArray({"", "sub"}));
}

TEST(FileSearchTest, StopsOnRequestAndOneMatchAfterTheLimit)
{
    // With a limit of N there are N + 2 files and N + 1 are reported, so one is left over and the
    // search must have stopped by itself.
    const Folder folder;
    for (int i = 0; i < FileSearch::maximumToSearch + 2; ++i)
        folder.write(QString("p%1.png").arg(i), "");

    const Walk limited = walk({folder.path(), "*", {"png"}});
    EXPECT_EQ(limited.files.size(), FileSearch::maximumToSearch + 1);
    EXPECT_EQ(limited.outcome.countResults, FileSearch::maximumToSearch + 1);
    EXPECT_TRUE(limited.outcome.isStopped);

    // The stop is requested from inside the first file's callback, so a second file would mean
    // that the search had not looked at the token in between.
    const Walk stopped = walk({folder.path(), "*"}, [](std::stop_source& stop) { stop.request_stop(); });
    EXPECT_EQ(stopped.files.size(), 1);
    EXPECT_TRUE(stopped.outcome.isStopped);
}

} // namespace
} // namespace vendrel::ui
