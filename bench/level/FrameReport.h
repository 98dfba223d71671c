#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ov::bench {

// The frame times of one measured run, reported as counters in milliseconds and as a share of the 60 Hz frame
// budget, with the cores the figure was taken on: a frame time means little without them on llvmpipe.
class FrameReport {
public:
    static constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

    void Add(double milliseconds) { _samples.push_back(milliseconds); }
    std::size_t Count() const { return _samples.size(); }
    // Counters: mean, median and 95th percentile, the mean's share of the budget and the cores. Returns the
    // label text: the cores, the mean as a share of the budget and whether it meets the target.
    std::string Report(benchmark::State& state, double targetMs) const;

    // hardware_concurrency, the cores this process may run on (taskset narrows them) and LP_NUM_THREADS
    // (llvmpipe's rasteriser threads; 0 when unset).
    static void ReportCores(benchmark::State& state);
    static std::string CoresText();

private:
    std::vector<double> _samples;
};

} // namespace ov::bench
