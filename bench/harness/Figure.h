#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace vendrel::bench {

/// One line of the report: the time of a benchmark beside the summed times of its floor, the least that
/// the same work costs with bare library calls. Define it at namespace scope, beside its benchmarks.
struct Figure {
    /// `limit` is the highest ratio allowed; without a floor, the longest time in milliseconds.
    Figure(std::string title, std::string measured, std::vector<std::string> floor, double limit);

    std::string title;
    std::string measured;
    std::vector<std::string> floor;
    double limit;
};

} // namespace vendrel::bench
