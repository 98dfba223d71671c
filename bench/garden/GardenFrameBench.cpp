#include "BusyGarden.h"
#include "FrameReport.h"

#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <exception>
#include <memory>
#include <string>

namespace {

using ov::bench::BusyGarden;
using ov::bench::FrameReport;

// One platform frame of the garden with six bushes counting down and the card open, as the game runs it on
// the given backend. For the two-core figure run
//   LP_NUM_THREADS=2 taskset -c 0,1 bench_garden --benchmark_filter=GardenFrame/offscreen
void GardenFrame(benchmark::State& state, const std::string& backend, double targetMs) {
    std::unique_ptr<BusyGarden> garden;
    try {
        garden = std::make_unique<BusyGarden>(backend);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    FrameReport frames;
    double triangles = 0.0;
    double drawCalls = 0.0;
    // The CPU time of every thread, llvmpipe's rasterisers included: on a busy machine it moves far less than
    // the wall clock, so it compares two builds better.
    double processCpuSeconds = 0.0;
    for (auto _ : state) {
        const std::clock_t cpuBegin = std::clock();
        const auto begin = std::chrono::steady_clock::now();
        garden->RunFrame();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(elapsed.count());
        processCpuSeconds += static_cast<double>(std::clock() - cpuBegin) / CLOCKS_PER_SEC;
        frames.Add(elapsed.count() * 1000.0);
        const auto& stats = garden->Renderer().LastStats();
        triangles += static_cast<double>(stats.triangles);
        drawCalls += static_cast<double>(stats.drawCalls);
    }
    if (garden->CountingDown() != BusyGarden::BUSHES) {
        state.SkipWithError("a countdown ended during the measurement");
        return;
    }
    const double count = static_cast<double>(state.iterations());
    std::string label = frames.Report(state, targetMs);
    state.counters["counting_down"] = garden->CountingDown();
    state.counters["process_cpu_ms"] = processCpuSeconds * 1000.0 / count;
    if (garden->Renderer().HasContext()) {
        state.counters["triangles"] = triangles / count;
        state.counters["draw_calls"] = drawCalls / count;
    }
    state.SetLabel(label);
}

// Five minutes of game time on the null backend (300 countdown ticks per bush), 10 s offscreen.
BENCHMARK_CAPTURE(GardenFrame, null, std::string("null"), 0.2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(18000);
BENCHMARK_CAPTURE(GardenFrame, offscreen, std::string("offscreen"), 12.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

} // namespace
