/*
 * Checks what saving leaves on disk: the package, its numbered backups, the .ignored side file
 * and, after a failure or a kill, whichever of them must survive. Packages go to a folder apart
 * from the source files, so its listing gives away a stray file. Saves are told apart by title,
 * which saveTitled() sets and titleIn() reads back from any package or backup. Failures are
 * provoked with size limits, blocked or missing folders, a listener and SIGKILL. Where the process
 * is expected to end, a child does the saving and the parent looks at the disk afterwards.
 */
#include "ThemeFixture.h"

#include "base/Localization.h"
#include "io/Files.h"
#include "io/Storage.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vendrel::theme {
namespace {

using namespace test;
using base::Localization;
using io::Storage;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::IsEmpty;

/// Takes the temporary folder away, so that no work directory can be made, until the result goes.
auto withoutTemporaryFolder()
{
    const QString folder = Storage::hostDirectory(Storage::TEMP);
    io::renameOver(folder, folder + ".away");
    // The path is captured by value because the guard runs after this function has returned.
    // Callers must keep the result in a variable, or the folder comes back at once.
    return qScopeGuard([folder] { io::renameOver(folder + ".away", folder); });
}

class SaveTest : public ThemeFixture {
protected:
    // The author has to be set, since a save without one is refused.
    SaveTest() { createSigned(); }

    Entries filesOnDisk() const
    {
        Entries files;
        for (const QString& name : m_themes.names())
            files[name] = io::readFile(m_themes.path(name));
        return files;
    }

    // The title follows the first space in the first line of the colour scheme, and later spaces
    // belong to it. This works only for families that keep SkinScheme.col directly in the package,
    // not inside a skin.
    QString titleIn(const QString& name) const
    {
        return QString(unzipped(m_themes.path(name))["SkinScheme.col"]).section('\n', 0, 0).section(' ', 1);
    }

    void saveTitled(const QString& title)
    {
        slot("Title:").set(title);
        // A new theme has no file until its first save, which therefore needs a path; later calls
        // save over that file and create backups.
        theme().getThemeFile() ? Doc::save() : Doc::saveAs(m_package);
    }

    Folder m_themes;
    const QString m_package = m_themes.path("a.jqt");
};

TEST_F(SaveTest, TwelveSavesLeaveElevenBackups)
{
    saveTitled("0");
    for (int number = 1; number <= 12; ++number) {
        // Emptied in each round, so that the check after the loop sees the events of the last save
        // only.
        m_log.take();
        saveTitled(QString::number(number));
    }
    EXPECT_THAT(m_log.take(), ElementsAre("changed Title:", "saved", "saved"));
    EXPECT_FALSE(Doc::isThemeDirty() || Doc::isUndoActive());
    EXPECT_EQ(theme().getFileName(), "a.jqt");
    EXPECT_EQ(theme().getFileSize(), QFileInfo(m_package).size());

    EXPECT_EQ(m_themes.names().size(), 12);
    EXPECT_EQ(titleIn("a.jqt"), "12");
    EXPECT_EQ(titleIn("a.jqt.bak"), "11");
    // The ages continue from a.jqt.bak, which holds 11: a.jqt.01.bak holds 10 and a.jqt.10.bak
    // holds 1. The package titled 0 has dropped out, which leaves the package and eleven backups.
    for (int age = 1; age <= 10; ++age)
        EXPECT_EQ(titleIn(QString::asprintf("a.jqt.%02d.bak", age)), QString::number(11 - age));
}

TEST_F(SaveTest, ReplacesAnotherFileOnlyWhenAskedAndWithABackup)
{
    m_themes.write("a.jqt", "other");
    // This list belongs to the file being replaced. The new theme ignores nothing, so the side
    // file must disappear instead of being taken over.
    m_themes.write("a.jqt.ignored", "stale|pair\n");
    EXPECT_THAT(failureOf([&] { theme().saveAs(m_package); }), HasText("] already exists"));
    Doc::saveAs(m_package, Doc::Existing::Replace);
    EXPECT_THAT(m_themes.names(), ElementsAre("a.jqt", "a.jqt.bak"));
    EXPECT_EQ(filesOnDisk()["a.jqt.bak"], "other");

    // With the package gone there is nothing to move aside, and the existing backup must not be
    // rotated or overwritten.
    QFile::remove(m_package);
    saveTitled("again");
    EXPECT_EQ(titleIn("a.jqt"), "again");
    EXPECT_EQ(filesOnDisk()["a.jqt.bak"], "other") << "there was nothing to back up";
}

TEST_F(SaveTest, ATemporaryCopyLeavesTheThemeAsItIs)
{
    saveTitled("saved");
    slot("Title:").set("copied");
    m_log.take();
    Doc::saveTempFileAs(m_themes.path("copy.jqt"));
    EXPECT_TRUE(Doc::isThemeDirty() && Doc::isUndoActive());
    EXPECT_THAT(m_log.take(), IsEmpty());

    // The theme must still belong to a.jqt: had the copy become its file, this save would change
    // copy.jqt.
    saveTitled("later");
    EXPECT_EQ(titleIn("copy.jqt"), "copied");
    EXPECT_EQ(titleIn("a.jqt"), "later");
}

TEST_F(SaveTest, AFailedSaveLosesNothing)
{
    using Step = std::function<void()>;
    const auto with = [](const QString& key, const QString& value) {
        return [=](const Step& save) {
            slot(key).set(value);
            // The guard undoes the change even though save() throws, so the next case starts from
            // the same slots.
            const auto undo = qScopeGuard(Doc::doUndo);
            save();
        };
    };
    const auto limitedTo = [](qint64 bytes) {
        return [=](const Step& save) {
            const FileSizeLimit limit(bytes);
            save();
        };
    };
    // The two sounds have 100,000 and 100,001 bytes. A limit of 50,000 stops the first file of
    // that size, while 150,000 lets each sound through but not a package with both, provided the
    // noise hardly compresses.
    const std::pair<const char*, std::function<void(const Step&)>> cases[] = {
        {"wrong summary", with("Author:", "")},
        {"file name that phones refuse", with("ring", m_folder.write("é.mid", ""))},
        {"no room for a resource", limitedTo(50'000)},
        {"no room for the package", limitedTo(150'000)},
        {"no work directory",
         [](const Step& save) {
             const auto away = withoutTemporaryFolder();
             save();
         }},
    };

    slot("ring").set(m_folder.write("a.mid", noise(100'000)));
    slot("alarm").set(m_folder.write("b.mid", noise(100'001)));
    // The first round saves a theme that has no file yet. The save at the end of the round gives
    // it one, so the second round covers saving over an existing package.
    for (const bool isNew : {true, false}) {
        // A key that is not on disk yet shows whether a failed save writes the side file all the
        // same.
        messages().ignoreNonConformant(isNew ? "a|b" : "c|d");
        const Entries onDisk = filesOnDisk();
        // The open theme may have work files of its own, so the comparison is with this list and
        // not with an empty one.
        const QStringList temporary = temporaryFiles();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.first);
            EXPECT_EQ(failureOf<base::IOException>(
                          [&] { c.second([&] { isNew ? Doc::saveAs(m_package) : Doc::save(); }); }),
                      Localization::get("Doc.themeNotSaved") + Localization::get("Doc.seeErrorPanel"));
            EXPECT_EQ(filesOnDisk(), onDisk);
            EXPECT_EQ(temporaryFiles(), temporary);
            EXPECT_TRUE(Doc::isThemeDirty());
            EXPECT_EQ(theme().getThemeFile() == nullptr, isNew);
        }
        saveTitled("at last");
    }
    EXPECT_THAT(m_themes.names(), ElementsAre("a.jqt", "a.jqt.bak", "a.jqt.ignored"));
}

TEST_F(SaveTest, WhatHadToBeLeftOutIsAWarning)
{
    const struct {
        const char* family;
        const char* key;
        const char* lostEnding;
    } cases[] = {
        {"mobile_pb", "ring", ".mid"},
        {"mobile_pc", "chime", ".mid"},
        {"mobile_pb", "game", ".jar"},
        {"mobile_pa", "wallpaper", ".png"},
        {"mobile_pa", "SkinMenuIdleImage", ".png"},
        {"qualcomm", "logo", ".png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        create(c.family);
        fillEverySlot();
        const QString file = slot<Resource>(c.key).getFile();
        // Cuts off the four characters of the ending and adds the lost one. For the game this
        // turns the .jad into its .jar, so the descriptor still exists but the application is
        // incomplete and must be left out.
        QFile::remove(file.chopped(4) + c.lostEnding);
        EXPECT_EQ(failureOf<IncompleteSaveException>([&] { Doc::saveAs(m_package, Doc::Existing::Replace); }),
                  Localization::get("Doc.IncompleteThemeSaved") + Localization::get("Doc.seeErrorPanel"));
        Entries entries = unzipped(m_package);
        // The leading quote ties the match to the start of an attribute; without it 7.mid would
        // also be found in 17.mid. Only one of the two configurations exists, and the other adds
        // an empty text.
        EXPECT_THAT(entries["config.jrc"] + entries["config.jrk"],
                    testing::Not(HasText('"' + QFileInfo(file).fileName())));
    }

    createSigned("mobile_pc");
    // Nothing but the author is set, so the mandatory slots are empty. That is reported, but does
    // not stop the save.
    EXPECT_THROW(Doc::saveAs(m_themes.path("b.jqt")), IncompleteSaveException);
    EXPECT_THAT(
        Doc::getMessages(),
        ElementsAre("chime is mandatory, but not selected.",
                    "chime : This is a selection mandatory resource. Please assign it to a resource file",
                    "layout : This is a assignment mandatory setting. Please assign a value"));
}

TEST_F(SaveTest, TheIgnoreListTravelsInTheSideFile)
{
    saveTitled("a");
    // Space around a line is trimmed, and lines with no bar or with nothing before it are dropped,
    // so only a|b and c|d are taken over.
    m_themes.write("a.jqt.ignored", "a|b\r\n  c|d \n|x\nplain");
    open(m_package);
    messages().ignoreNonConformant("e|f");
    Doc::save();
    EXPECT_EQ(filesOnDisk()["a.jqt.ignored"], "a|b\nc|d\ne|f\n");

    // The long key takes the side file past the limit of 10,000 bytes, while the small package
    // still fits. The package is therefore saved, as its second backup shows, and the old list
    // stays whole.
    messages().ignoreNonConformant("g|" + QString(20'000, 'h'));
    {
        const FileSizeLimit limit(10'000);
        EXPECT_THROW(Doc::save(), IncompleteSaveException);
    }
    EXPECT_EQ(filesOnDisk()["a.jqt.ignored"], "a|b\nc|d\ne|f\n");
    EXPECT_THAT(m_themes.names(), ElementsAre("a.jqt", "a.jqt.01.bak", "a.jqt.bak", "a.jqt.ignored"));
}

TEST_F(SaveTest, AFailedBackupEndsTheProcessWithBothPackagesComplete)
{
    saveTitled("old");
    // Folders that are not empty can be neither removed nor renamed over.
    m_themes.write("a.jqt.bak/x", "");
    m_themes.write("a.jqt.01.bak/x", "");
    // The statement runs in a child process, so the backup limit and the title change only there,
    // while its files remain for the parent to check.
    EXPECT_EXIT((Storage::setMaxBackups(1), saveTitled("new")), ExitedWithCode(255),
                "Could not rename theme into file");
    EXPECT_EQ(titleIn("a.jqt"), "old");
    EXPECT_EQ(titleIn(m_themes.names().filter(".temp").value(0)), "new");
}

TEST_F(SaveTest, AFailedRenameEndsTheProcessAndPutsTheBackupBack)
{
    // The first event of a save comes between writing and renaming.
    struct Thief : ThemeEventListener {
        // At this moment getFileName() must name the newly written file and not a.jqt, since a.jqt
        // holds the old package afterwards and no other file is left.
        void themeSaved(Theme& theme) override { QFile::remove(folder->path(theme.getFileName())); }
        const Folder* folder = nullptr;
    } thief;
    thief.folder = &m_themes;

    saveTitled("old");
    // The listener is added only in the child. The parent's theme outlives thief and must not keep
    // a pointer to it.
    EXPECT_EXIT((theme().addThemeEventListener(&thief), saveTitled("new")), ExitedWithCode(255),
                "Could not rename TEMP file");
    EXPECT_THAT(m_themes.names(), ElementsAre("a.jqt"));
    EXPECT_EQ(titleIn("a.jqt"), "old");
}

TEST_F(SaveTest, AKilledSaveLeavesACompletePackage)
{
    // The size makes a save long enough to be hit at different stages, and a cut-off entry would
    // not equal the original.
    const QByteArray tune = noise(400'000);
    slot("ring").set(m_folder.write("a.mid", tune));
    saveTitled("0");
    QElapsedTimer clock;
    clock.start();
    // The second save is the one timed because, like those of the children, it has a package to
    // back up.
    saveTitled("1");
    const qint64 saveTime = clock.nsecsElapsed();
    const QStringList temporary = temporaryFiles();

    // Each child saves again and again until it is killed, a tenth of a save later than the one before.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        if (child == 0) {
            base::printingFailures([&] {
                for (int number = 2; number < 1000; ++number)
                    saveTitled(QString::number(number));
            });
            // Leaves without destructors or TearDown(), which would otherwise clean up work
            // directories that the parent still uses.
            _exit(0);
        }
        // Round 0 kills at once and round 29 after 2.9 times the measured save, so the kills
        // spread over about three saves.
        std::this_thread::sleep_for(std::chrono::nanoseconds(saveTime * round / 10));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // Between moving the old package aside and renaming the new one there is no a.jqt, and
        // then the backup must be the complete package.
        const QString survivor = QFileInfo::exists(m_package) ? m_package : m_package + ".bak";
        Entries entries = unzipped(survivor);
        EXPECT_EQ(entries["a.mid"], tune);
        entries.erase("a.mid");
        EXPECT_THAT(entries, ElementsAre(testing::Key("SkinScheme.col"), testing::Key("config.jrk")));
        for (const QString& name : m_themes.names().filter(".temp"))
            QFile::remove(m_themes.path(name));
    }
    // Killed children cannot remove their work directories, and TearDown() expects none. Those
    // listed before the first fork belong to the parent's open theme and are left to it.
    for (const QString& name : temporaryFiles()) {
        if (!temporary.contains(name))
            Storage::deleteDirectory(Storage::getPathname(Storage::TEMP, name));
    }
}

TEST_F(SaveTest, OpeningWithoutAWorkDirectoryEndsTheProcess)
{
    saveTitled("a");
    Doc::close(false);
    // Put back by the parent when the test ends; a child that leaves through exit() does not
    // unwind its stack.
    const auto away = withoutTemporaryFolder();
    EXPECT_EXIT(Doc::open(m_package), ExitedWithCode(255), "Could not create");
}

} // namespace
} // namespace vendrel::theme
