/*
 * Checks the window that runs an external converter, from its start to every way the tests end it:
 * success, Stop, closing and deletion. Shell scripts play the converter; they meet the test
 * through files in a control folder, which lets the test hold a script at a known point and learn
 * its process number. Each run starts with an old target file. Success must leave the new content,
 * any other end the old one, and in both cases the copy and its side file must be gone.
 */
#include "ui/dialogs/FrameQualcommViewer.h"
#include "io/Files.h"
#include "support/ScriptedConverter.h"
#include "ui/widgets/JListString.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>

namespace vendrel::ui {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

/// The two ways to end a run from the viewer. Neither runs any events.
const struct {
    const char* action;
    bool closes;
    std::function<void(FrameQualcommViewer&, QPushButton& stop)> act;
} endings[] = {
    {"Stop", false,
     [](FrameQualcommViewer&, QPushButton& stop) { QTest::mouseClick(&stop, Qt::LeftButton); }},
    {"close", true, [](FrameQualcommViewer& viewer, QPushButton&) { viewer.close(); }},
};

/// An export of a copy with its side file over an existing target, as the export command starts it.
class FrameQualcommViewerTest : public testing::Test {
protected:
    // The viewer may have deleted itself by now. The QPointer is null then, and deleting null does
    // nothing.
    void TearDown() override { delete m_viewer; }

    FrameQualcommViewer& start(const QByteArray& script)
    {
        // The script has to be in place before process() starts the converter. The files are
        // written anew on each call, so a test can start several runs in turn.
        m_converter.emplace(script);
        m_folder.write("copy.jqt.ignored", "a|b");
        m_viewer = FrameQualcommViewer::getInstance(m_folder.write("copy.jqt", "theme"),
                                                    m_folder.write("out.jqt", "old"), nullptr);
        m_viewer->show();
        m_viewer->process();
        return *m_viewer;
    }

    // Looks the button up by its text in the current viewer, which must still exist. A wrong text
    // throws instead of returning null.
    [[nodiscard]] QPushButton& button(const QString& text) const
    {
        for (QPushButton* found : m_viewer->findChildren<QPushButton*>()) {
            if (found->text() == text)
                return *found;
        }
        throw base::Exception("The viewer has no button " + text);
    }

    [[nodiscard]] int progress() const { return m_viewer->findChild<QProgressBar*>()->value(); }

    [[nodiscard]] QStringList rows() const
    {
        const ListModelString& model = m_viewer->findChild<JListString*>()->listModel();
        QStringList texts;
        for (int row = 0; row < model.getSize(); ++row)
            texts << model.getStringElementAt(row);
        return texts;
    }

    [[nodiscard]] QString target() const { return io::readFile(m_folder.path("out.jqt")); }

    /// Ignores the request to stop, as do the commands that it starts, among them a process of its own
    /// that outlives it unless it is ended too, and keeps reporting progress.
    [[nodiscard]] QByteArray stubbornConverter() const
    {
        // An ignored signal stays ignored in the processes a shell starts, so the background loop
        // resists TERM as well. Its output goes to /dev/null, so it does not hold the converter's
        // output open. Both process numbers and the partial target are written before the first
        // PROG:50, so a test that has seen 50 can rely on them.
        return "trap '' TERM\necho $$ > '" + m_control.path("pid").toUtf8()
            + "'\n(while :; do sleep 0.05; done) > /dev/null &\necho $! > '"
            + m_control.path("child").toUtf8()
            + "'\nprintf partial > \"$2\"\nwhile :; do echo PROG:50; sleep 0.05; done";
    }

    // The stubborn converter's own process and its child, once it has reported progress.
    [[nodiscard]] int converterProcess() const { return processIn("pid"); }
    [[nodiscard]] int childProcess() const { return processIn("child"); }
    [[nodiscard]] int processIn(const QString& file) const
    {
        return io::readFile(m_control.path(file)).trimmed().toInt();
    }

    Folder m_folder;
    Folder m_control; ///< Where the test and the converter meet.
    std::optional<ScriptedConverter> m_converter;
    QPointer<FrameQualcommViewer> m_viewer;
};

TEST_F(FrameQualcommViewerTest, ShowsTheRunInRangeAndItsEnd)
{
    // The script reports each number, then waits until a file of that name appears in the control
    // folder. Each value therefore stays on show until the test has seen it.
    const FrameQualcommViewer& viewer =
        start("for p in 150 -5 40; do echo PROG:$p; until test -e '" + m_control.path().toUtf8()
              + "'/$p; do sleep 0.02; done; done\n"
                "printf new > \"$2\"; echo INFO:1:Written; echo _END:0:Done");
    EXPECT_FALSE(button("OK").isEnabled());
    EXPECT_TRUE(button("Stop").isEnabled());

    // 150 is cut to 100 and -5 is raised to 0, while 40 passes unchanged. Neighbouring results
    // differ, so each wait has to see a new value.
    const std::pair<QString, int> steps[] = {{"150", 100}, {"-5", 0}, {"40", 40}};
    for (const auto& [given, shown] : steps) {
        EXPECT_TRUE(eventually([&] { return progress() == shown; })) << given.toStdString();
        EXPECT_FALSE(button("OK").isEnabled());
        m_control.write(given, "");
    }

    ASSERT_TRUE(eventually([&] { return button("OK").isEnabled(); }));
    EXPECT_FALSE(button("Stop").isEnabled());
    // The last number reported was 40, so it is the successful end that fills the bar.
    EXPECT_EQ(progress(), 100);
    // The rows keep the number and the text but not the leading INFO or _END.
    EXPECT_THAT(rows(), ElementsAre("1:Written", "0:Done"));
    EXPECT_EQ(target(), "new");
    EXPECT_THAT(m_folder.names(), ElementsAre("out.jqt"));

    EXPECT_EQ(FrameQualcommViewer::getInstance(), &viewer);
    // OK hides the viewer and gives up the shared instance at once, but the object itself goes on
    // a later event. The reference is therefore still valid in the next check.
    QTest::mouseClick(&button("OK"), Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(FrameQualcommViewer::getInstance(), nullptr);
    EXPECT_TRUE(eventually([&] { return m_viewer.isNull(); }));
}

TEST_F(FrameQualcommViewerTest, StopAndCloseLeaveAStubbornConverterItsGraceTimeWithoutWaiting)
{
    for (const auto& c : endings) {
        SCOPED_TRACE(c.action);
        FrameQualcommViewer& viewer = start(stubbornConverter());
        ASSERT_TRUE(eventually([&] { return progress() == 50; }));
        // The number is read while the converter is known to be running, so that its end can be
        // checked later, even when the viewer is gone.
        const int converter = converterProcess();
        c.act(viewer, button("Stop"));

        // The window goes on with its events while the converter still has its grace time.
        bool hasRun = false;
        bool wasRunning = false;
        // A timer of zero fires on the next pass of the event loop. If the action had waited for
        // the converter to end, the converter would be dead by then and the check below would
        // fail.
        QTimer::singleShot(0, [&] {
            hasRun = true;
            wasRunning = isAlive(converter) && target() == "partial";
        });
        ASSERT_TRUE(eventually([&] { return hasRun; }));
        EXPECT_TRUE(wasRunning);
        if (c.closes) {
            EXPECT_FALSE(viewer.isVisible());
            EXPECT_EQ(FrameQualcommViewer::getInstance(), nullptr);
        } else {
            // Between Stop and the converter's end neither button can be used: the run cannot be
            // stopped twice, nor the viewer dismissed early.
            EXPECT_FALSE(button("Stop").isEnabled());
            EXPECT_FALSE(button("OK").isEnabled());
        }

        // The hidden viewer goes with the converter; Stop leaves OK to close the viewer.
        ASSERT_TRUE(eventually([&] { return m_viewer.isNull() || button("OK").isEnabled(); }));
        EXPECT_FALSE(isAlive(converter));
        EXPECT_EQ(m_viewer.isNull(), c.closes);
        if (m_viewer) {
            EXPECT_THAT(rows(), IsEmpty());
        }
        EXPECT_EQ(target(), "old");
        EXPECT_THAT(m_folder.names(), ElementsAre("out.jqt"));
        // After Stop the viewer is still there and has to go before the next round starts its own.
        // After closing, the pointer is already null.
        delete m_viewer;
    }
}

TEST_F(FrameQualcommViewerTest, StopAndCloseAfterTheConverterHasGoneEndTheRunOnItsOwnEvent)
{
    for (const auto& c : endings) {
        SCOPED_TRACE(c.action);
        // The file is named after the action, so the one left by the first round cannot release
        // the converter of the second.
        const QString go = m_control.path(c.action);
        // This converter leaves on its own once the file appears, but without an _END line and
        // with a partial target.
        FrameQualcommViewer& viewer = start("echo $$ > '" + m_control.path("pid").toUtf8()
                                            + "'\nprintf partial > \"$2\"; echo PROG:50\n" + "until test -e '"
                                            + go.toUtf8() + "'; do sleep 0.02; done");
        ASSERT_TRUE(eventually([&] { return progress() == 50; }));
        const int converter = converterProcess();

        // The converter ends while the window runs no events, so that it has not heard of it yet.
        m_control.write(c.action, "");
        // A plain sleeping loop is used here because eventually() would let the window process its
        // events. The deadline keeps a converter that hangs from blocking the test for ever.
        const QDeadlineTimer deadline(10'000);
        while (isAlive(converter) && !deadline.hasExpired())
            QThread::msleep(10);
        ASSERT_FALSE(isAlive(converter));
        c.act(viewer, button("Stop"));
        EXPECT_FALSE(button("OK").isEnabled()) << "the end comes on an event of its own";
        EXPECT_EQ(viewer.isVisible(), !c.closes);

        ASSERT_TRUE(eventually([&] { return m_viewer.isNull() || button("OK").isEnabled(); }));
        EXPECT_EQ(m_viewer.isNull(), c.closes);
        if (m_viewer) {
            EXPECT_FALSE(button("Stop").isEnabled());
            EXPECT_THAT(rows(), IsEmpty());
        }
        // The partial content is replaced by the old one although the converter was not ended by
        // the viewer.
        EXPECT_EQ(target(), "old");
        EXPECT_THAT(m_folder.names(), ElementsAre("out.jqt"));
        delete m_viewer;
    }
}

TEST_F(FrameQualcommViewerTest, LeavingTheEditorEndsAStubbornConverterAndWhatItHasStarted)
{
    start(stubbornConverter());
    ASSERT_TRUE(eventually([&] { return progress() == 50; }));
    const int converter = converterProcess();
    const int child = childProcess();

    // As the main window takes its viewers with it.
    delete m_viewer;
    // The converter must be dead as soon as the destructor returns, whereas its child is given
    // some time to disappear.
    EXPECT_FALSE(isAlive(converter));
    EXPECT_TRUE(eventually([&] { return !isAlive(child); })) << "the converter's own process is left";
    EXPECT_EQ(target(), "old");
    EXPECT_THAT(m_folder.names(), ElementsAre("out.jqt"));
    // Cleans up after a failed check. The child ignores TERM, so it takes SIGKILL, which cannot be
    // ignored.
    if (isAlive(child))
        ::kill(child, SIGKILL);
}

} // namespace
} // namespace vendrel::ui
