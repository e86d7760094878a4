/*
 * Plays whole sessions with the built editor by keyboard and mouse, and judges them by window
 * titles, printed traces and the packages written. The helpers of the fixture each end by waiting
 * for the title or exit they lead to, so that the next keys reach the right window.
 * liveADesignersDay is one long session that two tests run on different installations. Each test
 * has to end its editor, because TearDown then expects no error output and an empty temporary
 * folder.
 */
#include "Desktop.h"

#include "io/Files.h"

namespace vendrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Relative to the active window without its frame, so it holds only as long as the layout above
// and left of the button stays the same.
constexpr QPoint contrastButton(216, 78);

/// The keys that reach the File menu's items, which are walked from the nearer end.
const QStringList saveAsItem = {"alt+f", "Down", "Down", "Down", "Down", "Return"};
// The first Up wraps to the last item, which is the exit, so the export is the third from the end.
// A new item among these changes the count.
const QStringList exportItem = {"alt+f", "Up", "Up", "Up", "Return"};
const QStringList exitItem = {"alt+f", "Up", "Return"};

class EditorTest : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(m_desktop.editorErrors(), "");
        EXPECT_THAT(m_desktop.temporaryFiles(), IsEmpty());
    }

    void newQualcommTheme()
    {
        m_desktop.press({"ctrl+n"});
        m_desktop.waitForWindow("New theme");
        // The chooser is steered by position: a change in its order of entries changes the number
        // of Downs needed.
        m_desktop.press({"Down", "Down", "Down", "Down", "Down", "Return"});
        m_desktop.waitForTrace("Finish Create new Theme xxx");
        m_desktop.waitForWindow("Vendrel");
        // The tab moves from the title to the author, so the configuration later holds "Summer"
        // and "Ana".
        m_desktop.type("Summer\tAna");
    }

    void saveAs(const QString& file)
    {
        m_desktop.press(saveAsItem);
        m_desktop.chooseFile("Save theme as", file);
        // A message follows the save and keeps the keyboard until it is confirmed. Only then can
        // the main window show the new title.
        m_desktop.confirm();
        m_desktop.waitForWindow("Vendrel " + file);
    }

    void open(const QString& file)
    {
        m_desktop.press({"ctrl+o"});
        m_desktop.chooseFile("Open theme", file);
        // The trace tells that loading is done, and the title that the window can take keys again.
        m_desktop.waitForTrace("Finish Open new Theme");
        m_desktop.waitForWindow("Vendrel " + file);
    }

    void exitEditor()
    {
        m_desktop.press(exitItem);
        EXPECT_EQ(m_desktop.waitForExit(), 0);
    }

    /// Asks xmllint, which also validates the configuration.
    QString configValue(const QString& package, const QString& path) const
    {
        const Folder folder;
        const QString config = folder.write("config.jrk", unzipped(package).at("config.jrk"));
        run("xmllint", {"--noout", "--dtdvalid", VENDREL_APP_DIR "/vendrel/reference/config.dtd", config});
        // string() gives the attribute's bare text, or an empty string if nothing matches, so a
        // missing entry shows as a failed comparison.
        return run("xmllint", {"--xpath", "string(" + path + ')', config}).trimmed();
    }

    void liveADesignersDay(const QString& installation)
    {
        // Taken before the editor starts, to find out later whether the export left anything in
        // the installation.
        const QStringList installed = namesIn(installation);
        const QString picture = m_work.path("sky.png");
        run("convert", {"-size", "176x220", "gradient:navy-black", picture});
        const QString theme = m_work.path("summer.jqt");

        m_desktop.startEditor(installation);
        newQualcommTheme();

        // These keys work by position: they change the page and move the focus, and typing "Wall"
        // then picks the entry. The check of image.wallpaper at the end shows whether they
        // arrived.
        m_desktop.press({"ctrl+Tab", "ctrl+Tab", "Tab"});
        m_desktop.type("Wall");
        m_desktop.press({"Tab", "Tab", "space"});
        m_desktop.chooseFile("Choose a file", picture);
        m_desktop.waitForWindow("Vendrel");

        m_desktop.press({"ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "Tab"});
        m_desktop.type("List: te");
        // Types 12, 34 and 56 into the red, green and blue fields. The colour file is expected to
        // hold them with three digits, as "012 034 056".
        m_desktop.press({"alt+r", "1", "2", "alt+g", "3", "4", "alt+u", "5", "6"});

        m_desktop.click(contrastButton);
        m_desktop.waitForTrace("ContrastCheck.check().end");
        saveAs(theme);
        exitEditor();

        // A new process knows only what was saved, so the rest of the day depends on the file
        // alone.
        m_desktop.startEditor(installation);
        open(theme);
        // The apostrophe, dollar sign and spaces would break the name if a shell took the export
        // command apart.
        const QString exported = m_work.path("it's $HOME 1.jqt");
        m_desktop.press(exportItem);
        m_desktop.chooseFile("Export for Qualcomm", exported);
        m_desktop.waitForWindow("Qualcomm Export *");
        // The target alone is not enough, as the export may still have working files in the
        // installation to remove.
        ASSERT_TRUE(
            eventually([&] { return QFileInfo::exists(exported) && namesIn(installation) == installed; }));
        m_desktop.press({"Escape"});
        m_desktop.waitForWindow("Vendrel " + theme);
        // Opening the result shows that the editor accepts what its export wrote.
        open(exported);
        exitEditor();

        for (const QString& package : {theme, exported}) {
            EXPECT_EQ(configValue(package, "//txt[@name='Title:']/@content"), "Summer");
            EXPECT_EQ(configValue(package, "//txt[@name='Author:']/@content"), "Ana");
            EXPECT_EQ(configValue(package, "//res[@name='image.wallpaper']/@src"), "sky.png");
            EXPECT_EQ(unzipped(package)["sky.png"], io::readFile(picture));
            EXPECT_THAT(unzipped(package)["SkinScheme.col"], HasText("012 034 056 100\n"));
        }
        // Neither a backup nor a half-written file may remain beside the three expected ones.
        EXPECT_THAT(m_work.names(), ElementsAre("it's $HOME 1.jqt", "sky.png", "summer.jqt"));
    }

    Folder m_work;
    // Declared after m_work and so destroyed before it: the processes end while the folder that
    // they use still exists.
    Desktop m_desktop;
};

TEST_F(EditorTest, OpensSavesClosesAndComesBackWhereItWasLeft)
{
    const QString theme = m_work.path("a.jqt");
    m_desktop.startEditor();
    EXPECT_EQ(m_desktop.activeWindowBounds().size(), QSize(800, 600));
    newQualcommTheme();
    saveAs(theme);
    m_desktop.press({"ctrl+F4"});
    m_desktop.waitForWindow("Vendrel");

    open(theme);
    // The package is unpacked where the final check expects an empty folder.
    EXPECT_THAT(m_desktop.temporaryFiles(), Not(IsEmpty()));
    // Typed without moving the cursor, so it also shows that the title has the focus after
    // opening, with the cursor at its end.
    m_desktop.type(" nights");
    m_desktop.press({"ctrl+s"});
    m_desktop.confirm();
    m_desktop.waitForWindow("Vendrel " + theme);
    EXPECT_EQ(configValue(theme, "//txt[@name='Title:']/@content"), "Summer nights");
    // Saving over an existing file keeps the former package, which still has the old title.
    EXPECT_EQ(configValue(theme + ".bak", "//txt[@name='Title:']/@content"), "Summer");

    m_desktop.placeActiveWindow({70, 50, 910, 670});
    // Read back and not taken from the request, because the window manager may place the window a
    // little differently.
    const QRect left = m_desktop.activeWindowBounds();
    exitEditor();
    m_desktop.startEditor();
    EXPECT_EQ(m_desktop.activeWindowBounds(), left);
    exitEditor();
}

/// Within one pixel, as the spare room may be odd.
bool isCentred(const QRect& window, const QRect& area)
{
    // A window of 811 pixels on a screen of 1280 leaves 469 to spare. Placed at 234 its centre is
    // 639, like the screen's, and at 235 it is 640, which is off by one and still accepted.
    const QPoint offset = window.center() - area.center();
    return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

TEST_F(EditorTest, FitsAndCentresItsWindowsWithTheirFrames)
{
    const QRect screen(0, 0, 1280, 1024);
    // More than the screen's 1024 pixels, so the editor must cut the height until the window fits
    // together with its frame.
    m_desktop.storePreferences("vendrel.framework.view.components", {{"screenHeight", 2000}});
    m_desktop.startEditor();
    EXPECT_TRUE(eventually([&] { return m_desktop.activeFrameBounds().height() == screen.height(); }));
    const QRect tall = m_desktop.activeFrameBounds();
    // A rectangle equals its intersection with the screen only if it lies wholly inside it.
    EXPECT_EQ(tall.intersected(screen), tall);
    exitEditor();

    // An empty map clears the stored height, so the default size of 800 x 600 applies again.
    m_desktop.storePreferences("vendrel.framework.view.components", {});
    m_desktop.startEditor();
    EXPECT_TRUE(eventually([&] { return isCentred(m_desktop.activeFrameBounds(), screen); }))
        << testing::PrintToString(m_desktop.activeFrameBounds());
    EXPECT_EQ(m_desktop.activeWindowBounds().size(), QSize(800, 600));
    const QRect window = m_desktop.activeFrameBounds();
    m_desktop.press({"ctrl+n"});
    m_desktop.waitForWindow("New theme");
    const QRect chooser = m_desktop.activeFrameBounds();
    EXPECT_TRUE(isCentred(chooser, window)) << testing::PrintToString(chooser);
    m_desktop.press({"Escape"});
    m_desktop.waitForWindow("Vendrel");
    exitEditor();
}

TEST_F(EditorTest, CarriesADesignerThroughADay)
{
    liveADesignersDay(VENDREL_APP_DIR);
}

TEST_F(EditorTest, RunsWhereverTheInstallationIsCopied)
{
    const Folder programs;
    // The name has spaces, accents, "#" and "%", which cause trouble where a path is treated as a
    // URL or a format string.
    const QString copy = programs.path("Mes thèmes #1 100% ü");
    run("cp", {"-r", VENDREL_APP_DIR, copy});
    liveADesignersDay(copy);
}

TEST_F(EditorTest, ClosingAnExportDuringItsRunFreesTheWindowAtOnceAndLeavesNothing)
{
    const QString pidFile = m_work.path("converter.pid");
    // A converter that ignores SIGTERM and reports progress without end, so only a forced kill
    // stops it. It writes its process number before the partial target, so once the target exists
    // the number is complete.
    const QString converter =
        m_work.write("stubborn.sh",
                     "trap '' TERM\necho $$ > '" + pidFile.toUtf8()
                         + "'\nprintf partial > \"$2\"\nwhile :; do echo PROG:50; sleep 0.05; done");
    // Set before the editor starts. The second placeholder stands for the target, which the script
    // fills as its second argument.
    m_desktop.setMachinePreference("vendrel.qualcommcommandline", "qualcomm_command_line",
                                   "/bin/sh '" + converter + "' {1} {2}");
    const QStringList installed = namesIn(VENDREL_APP_DIR);
    m_desktop.startEditor();
    newQualcommTheme();
    const QString target = m_work.path("out.jqt");
    m_desktop.press(exportItem);
    m_desktop.chooseFile("Export for Qualcomm", target);
    m_desktop.waitForWindow("Qualcomm Export *");
    ASSERT_TRUE(eventually([&] { return QFileInfo::exists(target) && QFileInfo::exists(pidFile); }));
    const int process = io::readFile(pidFile).trimmed().toInt();

    // The main window takes the next command while the converter still has its grace time.
    m_desktop.press({"alt+F4"});
    m_desktop.waitForWindow("Vendrel");
    m_desktop.press({"ctrl+o"});
    m_desktop.waitForWindow("Open theme");
    // Proves that the window was free before the converter ended, and not because of it.
    EXPECT_TRUE(isAlive(process));
    m_desktop.press({"Escape"});
    m_desktop.waitForWindow("Vendrel");

    // The files are put in order once the editor has seen the converter end, which is a little later.
    EXPECT_TRUE(eventually([&] { return !isAlive(process); }));
    // Polls until the partial target is gone and the installation is as before.
    EXPECT_TRUE(eventually([&] {
        return namesIn(VENDREL_APP_DIR) == installed
            && m_work.names() == QStringList{"converter.pid", "stubborn.sh"};
    }));
    // Repeats the check so that a failure prints the names that were found.
    EXPECT_THAT(m_work.names(), ElementsAre("converter.pid", "stubborn.sh"));
    // The theme was never saved, so leaving raises a question that exitEditor does not answer.
    // Alt+N declines to save.
    m_desktop.press(exitItem);
    m_desktop.waitForWindow("Unsaved changes");
    m_desktop.press({"alt+n"});
    EXPECT_EQ(m_desktop.waitForExit(), 0);
}

} // namespace
} // namespace vendrel::test
