#include "ui/dialogs/FrameQualcommViewer.h"
#include "io/Files.h"
#include "support/ScriptedConverter.h"
#include "ui/widgets/JListString.h"

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vendrel::ui {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

/// An export of a copy with its side file over an existing target, as the export command starts it.
class FrameQualcommViewerTest : public testing::Test {
protected:
    void TearDown() override { delete m_viewer; }

    FrameQualcommViewer& start(const QByteArray& script)
    {
        m_converter.emplace(script);
        m_folder.write("copy.jqt.ignored", "a|b");
        m_viewer = FrameQualcommViewer::getInstance(m_folder.write("copy.jqt", "theme"),
                                                    m_folder.write("out.jqt", "old"), nullptr);
        m_viewer->show();
        m_viewer->process();
        return *m_viewer;
    }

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

    /// Ignores the request to stop, as do the commands that it starts, and keeps reporting progress.
    [[nodiscard]] QByteArray stubbornConverter() const
    {
        return "trap '' TERM\necho $$ > '" + m_control.path("pid").toUtf8()
            + "'\nprintf partial > \"$2\"\nwhile :; do echo PROG:50; sleep 0.05; done";
    }

    /// The stubborn converter's own process, once it has reported progress.
    [[nodiscard]] int converterProcess() const
    {
        return io::readFile(m_control.path("pid")).trimmed().toInt();
    }

    Folder m_folder;
    Folder m_control; ///< Where the test and the converter meet.
    std::optional<ScriptedConverter> m_converter;
    QPointer<FrameQualcommViewer> m_viewer;
};

TEST_F(FrameQualcommViewerTest, ShowsTheRunInRangeAndItsEnd)
{
    const FrameQualcommViewer& viewer =
        start("for p in 150 -5 40; do echo PROG:$p; until test -e '" + m_control.path().toUtf8()
              + "'/$p; do sleep 0.02; done; done\n"
                "printf new > \"$2\"; echo INFO:1:Written; echo _END:0:Done");
    EXPECT_FALSE(button("OK").isEnabled());
    EXPECT_TRUE(button("Stop").isEnabled());

    const std::pair<QString, int> steps[] = {{"150", 100}, {"-5", 0}, {"40", 40}};
    for (const auto& [given, shown] : steps) {
        EXPECT_TRUE(eventually([&] { return progress() == shown; })) << given.toStdString();
        EXPECT_FALSE(button("OK").isEnabled());
        m_control.write(given, "");
    }

    ASSERT_TRUE(eventually([&] { return button("OK").isEnabled(); }));
    EXPECT_FALSE(button("Stop").isEnabled());
    EXPECT_EQ(progress(), 100);
    EXPECT_THAT(rows(), ElementsAre("1:Written", "0:Done"));
    EXPECT_EQ(target(), "new");
    EXPECT_THAT(m_folder.names(), ElementsAre("out.jqt"));

    EXPECT_EQ(FrameQualcommViewer::getInstance(), &viewer);
    QTest::mouseClick(&button("OK"), Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(FrameQualcommViewer::getInstance(), nullptr);
    EXPECT_TRUE(eventually([&] { return m_viewer.isNull(); }));
}

TEST_F(FrameQualcommViewerTest, StopAndCloseLeaveAStubbornConverterItsGraceTimeWithoutWaiting)
{
    const struct {
        const char* action;
        bool closes;
        std::function<void(FrameQualcommViewer&, QPushButton& stop)> act;
    } cases[] = {
        {"Stop", false,
         [](FrameQualcommViewer&, QPushButton& stop) { QTest::mouseClick(&stop, Qt::LeftButton); }},
        {"close", true, [](FrameQualcommViewer& viewer, QPushButton&) { viewer.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        FrameQualcommViewer& viewer = start(stubbornConverter());
        ASSERT_TRUE(eventually([&] { return progress() == 50; }));
        const int converter = converterProcess();
        c.act(viewer, button("Stop"));

        // The window goes on with its events while the converter still has its grace time.
        bool hasRun = false;
        bool wasRunning = false;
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
        delete m_viewer;
    }
}

TEST_F(FrameQualcommViewerTest, LeavingTheEditorEndsAStubbornConverter)
{
    start(stubbornConverter());
    ASSERT_TRUE(eventually([&] { return progress() == 50; }));
    const int converter = converterProcess();

    // As the main window takes its viewers with it.
    delete m_viewer;
    EXPECT_FALSE(isAlive(converter));
    EXPECT_EQ(target(), "old");
    EXPECT_THAT(m_folder.names(), ElementsAre("out.jqt"));
}

} // namespace
} // namespace vendrel::ui
