/*
 * Drives the main window through document commands such as new, save, open, revert and colour
 * scheme import, and checks how stored window bounds are fitted and written. A window test queues
 * its answers in m_dialogs in the order the dialogs will appear, gives the command, and then looks
 * at titles, labels, offered actions and files in m_folder. The open theme and that queue are
 * shared by the steps of a test, so their order matters. The geometry tests work on
 * viewPreferences() instead.
 */
#include "WindowTest.h"

#include "io/Files.h"
#include "theme/elements/Color.h"
#include "ui/ViewPreferences.h"
#include "ui/selection/SelectionController.h"
#include "ui/window/WindowGeometry.h"

#include <QApplication>
#include <QLineEdit>

namespace vendrel::ui {
namespace {

using namespace test;
using testing::ElementsAre;
using theme::Doc;

constexpr char saveQuestion[] = "saveConfirmation.text";
// Answer for a box that is dismissed without choosing a button; the tests expect it to count as a
// refusal.
constexpr auto escape = QMessageBox::NoButton;

using DocumentCommandsTest = WindowTest;

TEST_F(DocumentCommandsTest, CreatesSavesClosesAndOpensATheme)
{
    EXPECT_FALSE(isOffered("jMenuItemFile_Save"));
    m_dialogs.expectGroup("orvane");
    press(Qt::Key_N);
    EXPECT_EQ(QApplication::focusWidget(), &find("Title:"));
    EXPECT_EQ(labelText("lErrorCount"), "2 error(s)");
    EXPECT_FALSE(Doc::isThemeDirty() || isOffered("jButtonUndo"));

    m_dialogs.expectBox("FrameVendrel.SummaryErrors");
    press(Qt::Key_S);
    type("Title:", "Summer");
    type("Author:", "Ana");
    // Makes a folder whose own name contains .jqw. The extension has to be judged by the last path
    // part, so "summer" still becomes "summer.jqw".
    m_folder.write("my.jqw.files/other", "");
    saveAs("my.jqw.files/summer");
    const QString file = m_folder.path("my.jqw.files/summer.jqw");
    EXPECT_EQ(m_frame->windowTitle(), "Vendrel " + file);

    press(Qt::Key_F4);
    EXPECT_EQ(m_frame->windowTitle(), "Vendrel");
    EXPECT_FALSE(SelectionController::getInstance().getSelectedThemeElement());
    EXPECT_EQ(labelText("modelGroupName"), "");

    open(file);
    EXPECT_EQ(labelText("themeTitle"), "Summer");
    EXPECT_EQ(labelText("lThemeSizeLabel"), QString("Size: %1kb").arg(QFileInfo(file).size() / 1024));

    // The chooser would read the quotes as a list of names.
    const QString quoted = m_folder.path(R"(my "city" $HOME.jqw)");
    saveAs(R"(my "city" $HOME)");
    EXPECT_EQ(m_frame->windowTitle(), "Vendrel " + quoted);
    EXPECT_TRUE(QFileInfo::exists(quoted));
}

TEST_F(DocumentCommandsTest, KeepsUnsavedWorkUnlessItWasWrittenOrGivenUp)
{
    const QString taken = m_folder.write("taken.jqt", "old");
    // The chooser returns "taken" without an extension, yet the overwrite question is expected,
    // because the name to test is the completed "taken.jqt".
    const auto overwriteAnswer = [&](QMessageBox::StandardButton answer) {
        m_dialogs.expectBox(saveQuestion, QMessageBox::Yes);
        m_dialogs.expectChooser(m_folder.path("taken"));
        m_dialogs.expectBox("ThemeSaveOverwrite", answer);
    };
    // A script queues the dialogs of one way to back out. Six scripts and three leaving commands
    // make 18 rounds, and a round has to use up its answers or the next one meets the wrong
    // dialog.
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"Cancel", [&] { m_dialogs.expectBox(saveQuestion, QMessageBox::Cancel); }},
        {"Esc", [&] { m_dialogs.expectBox(saveQuestion, escape); }},
        {"chooser cancelled",
         [&] { m_dialogs.expectBox(saveQuestion, QMessageBox::Yes), m_dialogs.expectChooser({}); }},
        {"no overwrite", [&] { overwriteAnswer(QMessageBox::No); }},
        {"overwrite question closed", [&] { overwriteAnswer(escape); }},
        {"failed save",
         [&] {
             m_dialogs.expectBox(saveQuestion, QMessageBox::Yes);
             // With ".jqt" the name has 257 characters, over the 255 that common file systems
             // allow, so the save fails after the chooser was accepted.
             m_dialogs.expectChooser(m_folder.path(QString(253, 'x')));
             m_dialogs.expectBox("Doc.themeNotSaved");
         }},
    };
    newTheme("pimm");
    for (const auto& [refusal, script] : refusals) {
        for (const char* leaving : {"jMenuItemFile_Close", "jMenuItemFile_New", "jMenuItemFile_Exit"}) {
            script();
            command(leaving);
            ASSERT_TRUE(Doc::getCurrentTheme() && Doc::isThemeDirty() && !m_exited)
                << refusal << " at " << leaving;
        }
    }
    EXPECT_EQ(io::readFile(taken), "old");

    // The chooser's earlier Ok must not count for this showing.
    m_dialogs.expectBox(saveQuestion, QMessageBox::No);
    // No gives up the changes, but the empty group choice then cancels New. The old theme has to
    // survive that, so the answer No alone may not close it.
    m_dialogs.expectGroup({});
    press(Qt::Key_N);
    EXPECT_EQ(valueOf("Title:"), "Summer");

    overwriteAnswer(QMessageBox::Yes);
    m_dialogs.expectBox("ThemeSaved");
    m_frame->close();
    EXPECT_TRUE(m_exited);
    // The replaced file lives on as .bak, and the entry in the new archive is named after the
    // title Summer, not after taken.jqt.
    EXPECT_EQ(io::readFile(taken + ".bak"), "old");
    EXPECT_TRUE(unzipped(taken).contains("Summer.jcw"));
}

TEST_F(DocumentCommandsTest, AnIncompleteThemeIsSavedWithAWarning)
{
    newTheme("tavik");
    // Here "a" is completed to a.jqt, while the orvane theme got .jqw: the extension depends on
    // the chosen group.
    m_dialogs.expectChooser(m_folder.path("a"));
    m_dialogs.expectBox("Doc.IncompleteThemeSaved");
    m_dialogs.expectBox("ThemeSaved");
    press(Qt::Key_S);
    EXPECT_EQ(m_frame->windowTitle(), "Vendrel " + m_folder.path("a.jqt"));

    type("Author:", "Bo");
    // The theme has a file by now, so Yes saves there without a chooser. This second save makes
    // a.jqt.bak, as the first had no older file to keep.
    m_dialogs.expectBox(saveQuestion, QMessageBox::Yes);
    m_dialogs.expectBox("Doc.IncompleteThemeSaved");
    command("jButtonClose");
    EXPECT_FALSE(Doc::getCurrentTheme());
    EXPECT_THAT(m_folder.names(), ElementsAre("a.jqt", "a.jqt.bak"));
}

TEST_F(DocumentCommandsTest, RevertsOnlyWhenConfirmedAndReadable)
{
    newTheme("sarro");
    const QString file = saveAs("a.jqt");
    type("Title:", "");
    const QWidget& tab = showTab("PanelResourceSound");
    m_dialogs.expectBox("RevertThemeQuestion", escape);
    command("jMenuItemFile_Revert");

    // With the file moved away, a confirmed revert fails. The emptied title, seen by its one
    // error, must then still be there: a failed read may not cost the current work.
    QFile::rename(file, file + ".away");
    m_dialogs.expectBox("RevertThemeQuestion", QMessageBox::Yes);
    m_dialogs.expectBox("RevertThemeCannotRevert");
    command("jMenuItemFile_Revert");
    EXPECT_EQ(labelText("lErrorCount"), "1 error(s)");

    QFile::rename(file + ".away", file);
    m_dialogs.expectBox("RevertThemeQuestion", QMessageBox::Yes);
    m_dialogs.expectBox("RevertThemeComplete");
    command("jMenuItemFile_Revert");
    EXPECT_EQ(find<QLineEdit>("Title:").text(), "Summer");
    EXPECT_EQ(labelText("lErrorCount"), "0 error(s)");
    EXPECT_TRUE(tab.isVisible());
    EXPECT_FALSE(Doc::isThemeDirty() || isOffered("jButtonUndo"));
}

TEST_F(DocumentCommandsTest, OpensADroppedThemeAlsoAfterADamagedOne)
{
    newTheme("velune");
    const QString good = saveAs("good.jqt");
    const QString capitals = m_folder.write("GOOD.JQT", io::readFile(good));
    drop(*m_frame, {capitals, good});
    EXPECT_EQ(m_frame->windowTitle(), "Vendrel " + good);

    m_dialogs.expectBox("FrameVendrel.invalid_or_not_supported");
    // A zip archive keeps its directory at the end, so its first 300 bytes cannot be opened. That
    // leaves no theme open, but the window must still accept the next drop.
    drop(find("Title:"), {m_folder.write("bad.jqt", io::readFile(good).left(300))});
    EXPECT_FALSE(Doc::getCurrentTheme() || isOffered("jButtonSave"));
    EXPECT_TRUE(isOffered("jMenuItemFile_Open"));

    drop(*m_frame, {good});
    EXPECT_EQ(valueOf("Author:"), "Ana");
}

TEST_F(DocumentCommandsTest, IgnoresACloseRequestWhileLoading)
{
    m_dialogs.expectGroup("orvane");
    // Triggering the action without settle() leaves the loading unfinished, so the close request
    // falls into the time when the window is disabled. After settle() the request must not take
    // effect late.
    find<QAction>("jButtonNew").trigger();
    EXPECT_FALSE(m_frame->isEnabled() || isOffered("jMenuItemFile_New"));
    m_frame->close();
    settle();
    EXPECT_FALSE(m_exited);
    EXPECT_TRUE(isOffered("jButtonSave"));
}

TEST_F(DocumentCommandsTest, CarriesColoursFromOneThemeToAnother)
{
    const auto exportTo = [&](const QString& name) {
        m_dialogs.expectChooser(m_folder.path(name));
        m_dialogs.expectBox("ColorSchemeExported");
        command("jMenuItemFile_Export_JCW");
    };
    newTheme("pimm");
    exportTo("few");
    m_dialogs.expectBox(saveQuestion, QMessageBox::No);
    newTheme("sarro");
    pickColor("color.list.text", Qt::magenta);
    // The dot in the folder name must not pass for an extension of "many", which is read back as
    // many.col.
    m_folder.write("my.colours/other", "");
    exportTo("my.colours/many");
    m_dialogs.expectBox(saveQuestion, QMessageBox::No);
    newTheme("sarro");
    const QColor before = element<theme::Color>("color.list.text").getColor();

    // This scheme came from a pimm theme and is refused by a sarro one, whose colours must stay as
    // they were.
    m_dialogs.expectChooser(m_folder.path("few.col"));
    m_dialogs.expectBox("InvalidColorSchemeFile");
    command("jMenuItemFile_ImportColorScheme");
    EXPECT_EQ(element<theme::Color>("color.list.text").getColor(), before);

    const QWidget& tab = showTab("PanelResourceColor");
    m_dialogs.expectChooser(m_folder.path("my.colours/many"));
    m_dialogs.expectBox("ColorSchemeImported");
    command("jMenuItemFile_ImportColorScheme");
    EXPECT_TRUE(tab.isVisible() && isOffered("jButtonUndo"));
    exportTo("again");
    // Equal bytes show that the import carried over the whole exported scheme, although this theme
    // began with its own colours.
    EXPECT_EQ(io::readFile(m_folder.path("again.col")), io::readFile(m_folder.path("my.colours/many.col")));
}

TEST_F(DocumentCommandsTest, OffersTheExportOnlyForAQualcommThemeWithoutErrors)
{
    constexpr char item[] = "jMenuItemQualcomm_Export";
    newTheme("pimm");
    EXPECT_FALSE(isOffered(item));
    m_dialogs.expectBox(saveQuestion, QMessageBox::No);
    newTheme("quillo");

    m_dialogs.expect([](QDialog& chooser) {
        EXPECT_EQ(chooser.findChild<QLineEdit*>("fileNameEdit")->text(), "Summer_brw.jqt");
        chooser.reject();
    });
    command(item);
    type("Author:", "R&D");
    EXPECT_FALSE(isOffered(item));
}

TEST(WindowGeometryTest, FitsTheStoredBoundsToTheScreen)
{
    // Bounds are the window's inside and the top-left corner of its frame.
    const QMargins frame(1, 20, 1, 5);
    // A missing or unusable value falls back to 800 x 600, centred: x = (1280 - 800) / 2 = 240 and
    // y = (1024 - 600) / 2 = 212. With the frame the outer size is 802 x 625, which gives 239 and,
    // from 199.5, 199. Too large a size shrinks to the screen less the frame: 1280 - 2 = 1278 wide
    // or 1024 - 25 = 999 high. An x of -50 is kept, as part of the window still shows, but 3000 is
    // discarded.
    const struct {
        const char* shows;
        QVariantMap stored;
        QMargins frame;
        QRect bounds;
    } cases[] = {
        {"the default, centred", {}, {}, {240, 212, 800, 600}},
        {"a clipped width", {{"screenWidth", 5000}, {"screenY", 7}}, {}, {0, 7, 1280, 600}},
        {"positions beyond the screen", {{"screenX", 3000}, {"screenY", 2000}}, {}, {240, 212, 800, 600}},
        {"a position off the screen", {{"screenX", -50}, {"screenHeight", "tall"}}, {}, {-50, 212, 800, 600}},
        {"the default in its frame", {}, frame, {239, 199, 800, 600}},
        {"a clipped height in its frame", {{"screenHeight", 2000}}, frame, {239, 0, 800, 999}},
        {"a clipped width in its frame", {{"screenWidth", 5000}, {"screenY", 7}}, frame, {0, 7, 1278, 600}},
        {"positions beyond the screen in a frame",
         {{"screenX", 3000}, {"screenY", 2000}},
         frame,
         {239, 199, 800, 600}},
    };
    for (const auto& c : cases) {
        for (const auto& [key, value] : c.stored.asKeyValueRange())
            viewPreferences().put(key, value);
        EXPECT_EQ(WindowGeometry::storedBounds({0, 0, 1280, 1024}, c.frame), c.bounds) << c.shows;
        viewPreferences().remove("");
    }
}

TEST(WindowGeometryTest, StoresTheBoundsOnlyOfANormalWindow)
{
    const QStringList keys = {"screenWidth", "screenHeight", "screenX", "screenY", "screenState"};
    // These values differ from the window's own, so an overwritten one shows. A maximised window
    // may change the state alone, which keeps the bounds to return to, and a minimised one
    // nothing.
    const std::vector<int> before = {901, 701, 11, 21, 4};
    const struct {
        const char* window;
        Qt::WindowState state;
        std::vector<int> stored;
    } cases[] = {
        {"normal", Qt::WindowNoState, {810, 620, 30, 40, 0}},
        {"maximised", Qt::WindowMaximized, {901, 701, 11, 21, 6}},
        {"minimised", Qt::WindowMinimized, before},
    };
    for (const auto& c : cases) {
        for (qsizetype i = 0; i < keys.size(); ++i)
            viewPreferences().put(keys[i], before.at(i));
        QWidget window;
        window.resize(810, 620);
        window.move(30, 40);
        window.show();
        window.setWindowState(c.state);
        WindowGeometry::store(window);
        std::vector<int> stored;
        for (const QString& key : keys)
            stored.push_back(viewPreferences().getInt(key, -1));
        EXPECT_EQ(stored, c.stored) << c.window;
        viewPreferences().remove("");
    }
}

} // namespace
} // namespace vendrel::ui
