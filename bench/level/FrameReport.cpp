/*
 * Turns collected frame times into benchmark counters and a label, next to the core counts they
 * depend on. The samples are copied before sorting, so their recorded order survives and a report
 * can be repeated.
 */
#include "FrameReport.h"

#include <fmt/format.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <thread>

namespace ov::bench {

namespace {

// 0 means the call failed, as it does when the kernel's CPU mask is larger than the fixed-size
// cpu_set_t.
int AffinityCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 0;
}

// Text that is not a number also gives 0; CoresText shows the raw value instead.
int LpNumThreads() {
    const char* value = std::getenv("LP_NUM_THREADS");
    return value == nullptr ? 0 : std::atoi(value);
}

// Picks the nearest sample without interpolating: for 600 samples, 0.95 * 599 = 569.05 gives index
// 569. The input must be sorted and not empty, or size() - 1 wraps around.
double Percentile(const std::vector<double>& sorted, double share) {
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[index];
}

} // namespace

std::string FrameReport::Report(benchmark::State& state, double targetMs) const {
    ReportCores(state);
    // No samples means no mean or percentile to compute, so only the cores are reported.
    if (_samples.empty()) {
        return CoresText();
    }
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    const double mean =
        std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    state.counters["mean_ms"] = mean;
    state.counters["median_ms"] = Percentile(sorted, 0.5);
    state.counters["p95_ms"] = Percentile(sorted, 0.95);
    state.counters["budget_pct"] = 100.0 * mean / FRAME_BUDGET_MS;
    state.counters["target_ms"] = targetMs;
    return fmt::format("{}; mean {:.3f} ms = {:.1f}% of the 16.7 ms frame; target {} ms {}", CoresText(),
                       mean, 100.0 * mean / FRAME_BUDGET_MS, targetMs, mean <= targetMs ? "met" : "MISSED");
}

void FrameReport::ReportCores(benchmark::State& state) {
    state.counters["hw_threads"] = static_cast<double>(std::thread::hardware_concurrency());
    state.counters["cores"] = AffinityCores();
    state.counters["lp_threads"] = LpNumThreads();
}

std::string FrameReport::CoresText() {
    const char* lpThreads = std::getenv("LP_NUM_THREADS");
    return "hardware_concurrency=" + std::to_string(std::thread::hardware_concurrency()) +
           " cores=" + std::to_string(AffinityCores()) +
           " LP_NUM_THREADS=" + (lpThreads == nullptr ? std::string("unset") : std::string(lpThreads));
}

} // namespace ov::bench
