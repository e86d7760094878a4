/*
 * Runs the registered benchmarks and prints a table that holds each figure against its limit.
 * Figures enter themselves in a list while static objects are being built, before main() begins.
 * main() sets up the sandbox, lets the library run the benchmarks into FastestRuns, and then
 * report() looks up the times by name. The program returns 0 when all figures are within their
 * limits, 1 when one is missed or did not run, and 2 when the output cannot be redirected.
 */
#include "harness/Figure.h"

#include "base/Installation.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace vendrel::bench {

namespace {

std::vector<const Figure*>& figures()
{
    // Built on first use, because figures in other source files register in no fixed order and may
    // come before the static objects of this one.
    static std::vector<const Figure*> all;
    return all;
}

/// Keeps the fastest repetition of each benchmark: other work on the machine only ever adds time.
class FastestRuns : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // The accumulated time is in seconds over all iterations: 0.5 s for 100 iterations
            // gives 5 ms.
            const double time = 1000 * run.real_accumulated_time / static_cast<double>(run.iterations);
            const auto& name = run.run_name;
            double& fastest =
                m_times.try_emplace(name.function_name + (name.args.empty() ? "" : '/' + name.args), time)
                    .first->second;
            fastest = std::min(fastest, time);
        }
    }

    /// Not a number when one of them did not run.
    [[nodiscard]] double millisecondsOf(const std::vector<std::string>& names) const
    {
        double sum = 0;
        for (const std::string& name : names)
            sum += m_times.contains(name) ? m_times.at(name) : qQNaN();
        return sum;
    }

private:
    std::map<std::string, double> m_times;
};

bool report(std::FILE* out, const FastestRuns& runs)
{
    bool allWithinLimits = true;
    std::fprintf(out, "%-44s %12s %12s %7s %7s\n", "", "measured", "floor", "ratio", "limit");
    for (const Figure* figure : figures()) {
        const double time = runs.millisecondsOf({figure->measured});
        const double floor = runs.millisecondsOf(figure->floor);
        const double value = figure->floor.empty() ? time : time / floor;
        // A comparison with not a number is false, so a benchmark that was filtered out fails its
        // figure.
        const bool withinLimit = value <= figure->limit;
        allWithinLimits = allWithinLimits && withinLimit;

        std::fprintf(out, "%-44s %9.3f ms ", figure->title.c_str(), time);
        if (figure->floor.empty())
            std::fprintf(out, "%25g ms", figure->limit);
        else
            std::fprintf(out, "%9.3f ms %7.2f %7g", floor, value, figure->limit);
        std::fputs(withinLimit ? "\n" : qIsNaN(value) ? "  NOT RUN\n" : "  MISSED\n", out);
    }
    return allWithinLimits;
}

} // namespace

Figure::Figure(std::string title, std::string measured, std::vector<std::string> floor, double limit)
    : title(std::move(title)), measured(std::move(measured)), floor(std::move(floor)), limit(limit)
{
    // Only the address is kept, so a figure must stay where it was built until the report is
    // printed.
    figures().push_back(this);
}

} // namespace vendrel::bench

// Every benchmark program runs without a display, with preferences and a temporary folder of its own.
int main(int argc, char** argv)
{
    const QTemporaryDir sandbox;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "qex.storage.temp"})
        qputenv(variable, sandbox.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    vendrel::base::Installation::setFolder(VENDREL_APP_DIR);

    // The editor's trace lines would bury the report.
    std::FILE* out = fdopen(dup(STDOUT_FILENO), "w");
    // The copy of the original output has to be made before stdout is sent to /dev/null, or the
    // report would vanish too.
    if (!out || !std::freopen("/dev/null", "w", stdout))
        return 2;

    vendrel::bench::FastestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    return vendrel::bench::report(out, runs) ? 0 : 1;
}
