/*
 * Runs exports against shell scripts that stand in for the converter, and checks what is reported
 * and what is left on disk. Export starts a run in its constructor and counts the reports; the
 * tests then wait for its end, stop it or destroy it. The common rule is that the target holds
 * either the finished new file or the old one, and that the copy, its side file and any leftovers
 * are gone.
 */
#include "converter/Qualcomm.h"
#include "io/Files.h"
#include "support/ScriptedConverter.h"

#include <QScopedValueRollback>

namespace vendrel::converter {
namespace {

using namespace test;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// An export of a copy with its side file, and what it has reported.
struct Export : QualcommListener {
    Export(const Folder& folder, const QString& target, const QString& copy = "copy.jqt")
        : qualcomm(std::in_place, folder.write(copy, "theme"), folder.path(target), *this)
    {
        // The side file lies next to the copy. The tests list the folder afterwards, so it must
        // vanish with the copy.
        folder.write(copy + ".ignored", "a|b");
        qualcomm->process();
    }

    void setMessage(const QString& text, const RowIcon& icon) override
    {
        rows << (icon ? QString(icon->fileName) + ' ' : "") + text;
        // Adds 0 while the run goes on and 1 or more once it has ended, so any late report leaves
        // a trace.
        lateReports += endings;
    }
    void setProgress(int percentage) override
    {
        progress = percentage;
        lateReports += endings;
    }
    void processEnded() override { ++endings; }

    bool ends() const
    {
        return eventually([this] { return endings > 0; });
    }
    bool reaches(int percentage) const
    {
        return eventually([&] { return progress == percentage; });
    }

    QStringList rows;
    int progress = 0;
    int endings = 0;
    int lateReports = 0; ///< Those that came after the end.
    // Declared last and so destroyed first: the counters above still exist while the export shuts
    // down and may report. It is optional so that a test can destroy it early.
    std::optional<Qualcomm> qualcomm;
};

TEST(ConfigQualcommTest, PathsNeverChangeTheCommand)
{
    const QString program = QDir::currentPath() + "/vzk.exe";
    EXPECT_EQ(ConfigQualcomm::commandQualcomm("/a.jqt", "/b c.jqt"),
              '"' + program + R"(" "/a.jqt" "/b c.jqt" -p -c)");

    // The source contains a quote, an option and "{2}". It must stay a single word, and its "{2}"
    // must not be replaced by the target.
    const QString source = R"(/a" -x "b {2} \)";
    const QString target = "/it's $HOME \"\"\" \uFDD1.jqt";
    EXPECT_THAT(ConfigQualcomm::commandWords(source, target),
                ElementsAre(program, source, target, "-p", "-c"));

    // In the pattern a doubled apostrophe stands for one, and '{1}' in apostrophes is literal
    // text, so the last word is "it's {1}" without the source.
    const ScopedCommandLine custom("other --out={2} \"it''s '{1}'\"");
    EXPECT_THAT(ConfigQualcomm::commandWords(source, target),
                ElementsAre("other", "--out=" + target, "it's {1}"));
}

TEST(QualcommTest, ReplacesTheTargetOnlyAfterASuccess)
{
    const QString malformed = QualcommParser::FORMAT_INCORRECT;
    const QString done = "okIcon16.png 0:Done";
    // The last line of the healthy script has no line break and must count all the same. The
    // lingering one reports success and then sleeps, so the export must neither wait ten minutes
    // nor pass on the late line. The flooding ones send 20 MB, which blocks a converter whose
    // output nobody reads.
    const struct {
        const char* converter;
        QByteArray script;
        QStringList rows;
        QByteArray target;
    } cases[] = {
        {"healthy",
         R"(printf 'INFO:1:a\r\nnoise\nWARN:2:b\nERRO:3:c\n_END:0:Done')",
         {"info.png 1:a", "warning.png 2:b", "ball_red.png 3:c", done},
         "new"},
        {"lingering", "echo _END:0:Done; echo INFO:1:late; sleep 600", {done}, "new"},
        {"flooding standard error", "head -c 20000000 /dev/zero >&2; echo _END:0:Done", {done}, "new"},
        {"endless line", "head -c 20000000 /dev/zero; echo; echo _END:0:Done", {done}, "new"},
        {"failing", "echo _END:1:Failed", {"ball_red.png 1:Failed"}, "old"},
        {"crashing", "echo INFO:1:a; kill -KILL $$", {"info.png 1:a", malformed}, "old"},
        {"malformed", "echo PROG:x; echo _END:0:Done; sleep 600", {malformed}, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.converter);
        // The script writes only if the target is absent. Since "old" exists beforehand, finding
        // "new" shows that the old file was moved away before the converter started.
        const ScriptedConverter converter("test -e \"$2\" || printf new > \"$2\"\n" + c.script);
        const Folder folder;
        const QString name = "it's \"$HOME\" `a b`.jqt";
        const QString target = folder.write(name, "old");
        Export run(folder, name);
        ASSERT_TRUE(run.ends());
        // Stopping after the end must add neither a report nor a second ending.
        run.qualcomm->stop();

        EXPECT_EQ(run.rows, c.rows);
        EXPECT_EQ(run.progress, 100);
        EXPECT_EQ(run.endings, 1);
        EXPECT_EQ(run.lateReports, 0);
        EXPECT_EQ(io::readFile(target), c.target);
        // Only the target is left, whether the run succeeded or failed.
        EXPECT_THAT(folder.names(), ElementsAre(name));
    }
}

TEST(QualcommTest, SaysWhyNothingWasConverted)
{
    // The cases fail at different stages: starting the program, reading the pattern, finding a
    // command in it, and looking for the target after a reported success.
    const std::pair<QString, QString> cases[] = {
        {"{0}/no-such-converter {1} {2}", "Cannot run program"},
        {"{0", "Invalid qualcomm_command_line"},
        {" ", "Empty command"},
        {"echo _END:0:Done", "did not write"},
    };
    for (const auto& [pattern, reason] : cases) {
        SCOPED_TRACE(pattern);
        const ScopedCommandLine commandLine(pattern);
        const Folder folder;
        const QString target = folder.write("out.jqt", "old");
        const Export run(folder, "out.jqt");
        ASSERT_TRUE(run.ends());
        // Only the last row is checked, because a converter that did run may have reported
        // something before.
        EXPECT_THAT(run.rows.last(), testing::AllOf(HasText("error.png"), HasText(reason)));
        EXPECT_EQ(io::readFile(target), "old");
        EXPECT_THAT(folder.names(), ElementsAre("out.jqt"));
    }
}

TEST(QualcommTest, TimesOutOnSilenceButNotOnALongRun)
{
    const QScopedValueRollback shorter(QualcommParser::timeout, 1500ms);
    // Eight steps of 0.25 s take 2 s, longer than the 1.5 s limit, yet no single pause reaches it.
    // The sleep after the last line does, so the limit applies to silence and not to the whole
    // run.
    const ScriptedConverter converter("touch \"$2\"; for i in 1 2 3 4 5 6 7 8; do echo PROG:$i; sleep 0.25; "
                                      "done; echo INFO:1:a; sleep 600");
    const Folder folder;
    const Export run(folder, "out.jqt");
    ASSERT_TRUE(run.ends());
    EXPECT_THAT(run.rows, ElementsAre("info.png 1:a", QualcommParser::TIMED_OUT));
    // There was no earlier target, so the file that the converter had touched is removed and
    // nothing takes its place.
    EXPECT_THAT(folder.names(), testing::IsEmpty());
}

TEST(QualcommTest, StoppingOrDestroyingEndsAllProcessesAndRestoresTheTarget)
{
    for (const bool isDestroyed : {false, true}) {
        // The progress tells the number of a grandchild. The stopped converter ignores the polite request.
        const ScriptedConverter converter(
            (isDestroyed ? "" : "trap '' TERM\n")
            + QByteArray("echo partial > \"$2\"; sleep 600 & echo PROG:$!; wait"));
        const Folder folder;
        const QString target = folder.write("out.jqt", "old");
        Export run(folder, "out.jqt");
        ASSERT_TRUE(eventually([&] { return run.progress > 0; }));
        ASSERT_TRUE(isAlive(run.progress));

        if (isDestroyed) {
            run.qualcomm.reset();
        } else {
            // Stopping never waits: the converter keeps its grace time, and the old target waits for it.
            run.qualcomm->stop();
            EXPECT_TRUE(isAlive(run.progress));
            EXPECT_EQ(run.endings, 0);
            EXPECT_EQ(io::readFile(target), "partial\n");
            ASSERT_TRUE(run.ends());
        }
        // Destroying the export sends no ending to the listener, while stopping it sends exactly
        // one.
        EXPECT_EQ(run.endings, isDestroyed ? 0 : 1);
        EXPECT_THAT(run.rows, testing::IsEmpty());
        EXPECT_EQ(io::readFile(target), "old");
        EXPECT_THAT(folder.names(), ElementsAre("out.jqt"));
        // The grandchild may take a moment to disappear, hence the wait.
        EXPECT_TRUE(eventually([&] { return !isAlive(run.progress); }));
    }
}

TEST(QualcommTest, LeavingKeepsATargetThatTheConverterHasReportedWhileItIsEnding)
{
    const ScriptedConverter converter(
        "trap '' TERM\nprintf new > \"$2\"; echo _END:0:Done; sleep 600 & wait");
    const Folder folder;
    const QString target = folder.write("out.jqt", "old");
    Export run(folder, "out.jqt");
    // The success is already reported, but the converter ignores the request to end. Destroying
    // the export in this gap must not bring the old target back.
    ASSERT_TRUE(eventually([&] { return !run.rows.isEmpty(); }));
    ASSERT_EQ(run.endings, 0);
    run.qualcomm.reset();
    EXPECT_EQ(io::readFile(target), "new");
    EXPECT_THAT(folder.names(), ElementsAre("out.jqt"));
}

TEST(QualcommTest, ASecondExportLeavesTheFirstOnesTargetAlone)
{
    // The script waits for a file with the target's name plus ".go", so the first export is
    // certain to be running when the second one starts.
    const ScriptedConverter converter("printf new > \"$2\"; echo PROG:50\n"
                                      "until test -e \"$2.go\"; do sleep 0.02; done; echo _END:0:Done");
    const Folder folder;
    const Export first(folder, "out.jqt");
    ASSERT_TRUE(first.reaches(50));

    // "./out.jqt" names the same file in another way, so comparing the bare path texts would miss
    // the clash. The refusal is there as soon as the constructor returns, without a wait.
    const Export second(folder, "./out.jqt", "second.jqt");
    EXPECT_THAT(second.rows, ElementsAre(HasText("Another export")));

    folder.write("out.jqt.go", "");
    ASSERT_TRUE(first.ends());
    EXPECT_THAT(first.rows, ElementsAre("okIcon16.png 0:Done"));
    // The second export's copy and side file are gone too, although it never ran a converter.
    EXPECT_THAT(folder.names(), ElementsAre("out.jqt", "out.jqt.go"));
}

} // namespace
} // namespace vendrel::converter
