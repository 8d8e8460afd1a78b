#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// Reports the fastest and the slowest repetition beside the median and mean, so a figure
// carries its range. Use with ->Apply(withRepetitionRange).
inline void withRepetitionRange(benchmark::internal::Benchmark *benchmark)
{
    benchmark
        ->ComputeStatistics(
            "min",
            [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double> &v) {
            return *std::max_element(v.begin(), v.end());
        });
}
