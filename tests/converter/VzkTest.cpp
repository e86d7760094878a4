/*
 * Runs the converter as a process of its own and judges it by its output lines, its exit code and
 * what it leaves in the target folder. A test makes a source package with saveTheme or by changing
 * a saved one, passes it to start and then calls finish, which waits for the end and checks the
 * output format. TearDown adds that no run may leave temporary files.
 */
#include "base/Debug.h"
#include "base/Installation.h"
#include "converter/ConverterLine.h"
#include "io/Files.h"
#include "support/Support.h"
#include "theme/Doc.h"
#include "theme/Theme.h"
#include "theme/catalogue/MobileGroupManager.h"
#include "theme/elements/Summary.h"
#include "theme/package/ColorScheme.h"

#include <QProcess>

namespace vendrel::converter {
namespace {

using namespace test;
using testing::IsEmpty;
using theme::Doc;

class VzkTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(temporaryFiles(), IsEmpty()); }

    QString saveTheme(const QString& family) const
    {
        base::Debug::turnOff();
        const theme::Theme& created =
            Doc::create(*theme::MobileGroupManager::getInstance().getGroupsByFamily(family).at(0));
        for (const char* field : {"Title:", "Author:"})
            created.getResource(field)->set("Dawn");
        const QString file = m_sources.path(family + ".jqt");
        Doc::saveTempFileAs(file);
        Doc::close(true);
        return file;
    }

    void start(const QString& source, const QString& target)
    {
        // Qt takes its platform from these variables, so without them the run shows that the
        // converter needs no screen.
        QProcessEnvironment withoutDisplay = QProcessEnvironment::systemEnvironment();
        withoutDisplay.remove("QT_QPA_PLATFORM");
        withoutDisplay.remove("DISPLAY");
        m_vzk.setProcessEnvironment(withoutDisplay);
        m_vzk.start(base::Installation::pathOf("vzk.exe"), {source, m_targets.path(target), "-p", "-c"});
    }

    /// Expects the status, and that the editor understands every line.
    QStringList finish(int status)
    {
        EXPECT_TRUE(m_vzk.waitForFinished());
        EXPECT_EQ(m_vzk.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_vzk.exitCode(), status);
        // Skipping empty parts drops the piece after the final newline, so the last entry is the
        // closing message.
        const QStringList lines = QString(m_vzk.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            EXPECT_LE(ConverterLine::decode(line).type, ConverterLine::END) << line;
            // Two colons are the limit, as in "_END:0:Done", so a message text must not bring in a
            // colon of its own. The source "a:b.jqt" puts this to the test.
            EXPECT_LE(line.count(':'), 2) << line;
        }
        // With no output the index is -1, for which value() gives an empty string, so a silent run
        // fails here without an invalid access.
        EXPECT_EQ(lines.value(lines.size() - 1), status == 0 ? "_END:0:Done" : "_END:1:Failed");
        return lines;
    }

    Folder m_sources;
    Folder m_targets;
    QProcess m_vzk;
};

TEST_F(VzkTest, WritesAPackageThatTheEditorOpens)
{
    for (const QString family : {"qualcomm", "mobile_pa"}) {
        // Spaces, quotes, a dollar sign and a non-ASCII letter must all reach the converter
        // unchanged.
        const QString target = family + " \"$x\" ü.jqt";
        start(saveTheme(family), target);
        EXPECT_THAT(finish(0), testing::Contains("PROG:100"));
        EXPECT_EQ(Doc::open(m_targets.path(target)).getMobileFamily(), family);
        Doc::close(true);
    }
    EXPECT_EQ(m_targets.names().size(), 2);
}

TEST_F(VzkTest, FailsWithoutATarget)
{
    const QString good = saveTheme("qualcomm");
    const Entries entries = unzipped(good);
    // Copies the good package and replaces one entry, or drops it when the content is nullopt.
    // Expecting erase to give 1 exposes a name that the package does not have.
    const auto changed = [&](const QString& name, const std::optional<QByteArray>& content) {
        Entries copy = entries;
        EXPECT_EQ(copy.erase(name), 1) << name;
        if (content)
            copy[name] = *content;
        return m_sources.writeZip("without " + name + ".jqt", copy);
    };
    const QString carried = entries.rbegin()->first;

    const struct {
        QString source;
        QString target;
        QString error;
    } cases[] = {
        {m_sources.path("a:b.jqt"), "out.jqt", "ERRO:101:"},
        {m_sources.write("text.jqt", "no archive"), "out.jqt", "ERRO:101:"},
        {changed("config.jrk", "<package><odd/></package>"), "out.jqt", "ERRO:102:"},
        {changed(theme::colorSchemeEntry, "no colours"), "out.jqt", "ERRO:103:"},
        {changed(carried, std::nullopt), "out.jqt", "ERRO:104:Missing file " + carried},
        {good, "no folder/out.jqt", "ERRO:105:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        start(c.source, c.target);
        EXPECT_THAT(finish(1), testing::Contains(HasText(c.error)));
        EXPECT_THAT(m_targets.names(), IsEmpty());
    }
}

TEST_F(VzkTest, AStoppedRunLeavesNothing)
{
    Entries entries = unzipped(saveTheme("qualcomm"));
    // 200 << 20 is 209,715,200 bytes, enough to keep the unpacking busy until the stop arrives.
    entries["slow to unpack"] = QByteArray(200 << 20, '\0');
    start(m_sources.writeZip("large.jqt", entries), "out.jqt");
    // Stopping only once temporary files exist makes sure that there is something to clean up.
    ASSERT_TRUE(eventually([] { return !temporaryFiles().isEmpty(); }));
    // On Unix this sends SIGTERM. As finish expects a normal exit with status 1, the converter has
    // to handle the signal and not die from it.
    m_vzk.terminate();
    EXPECT_THAT(finish(1), testing::Contains(HasText("Stopped")));
    EXPECT_THAT(m_targets.names(), IsEmpty());
}

} // namespace
} // namespace vendrel::converter
