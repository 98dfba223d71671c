#include "CrowdedLevel.h"
#include "FrameReport.h"

#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>

namespace {

using ov::bench::CrowdedLevel;
using ov::bench::FrameReport;

// The level's triangle budget per frame.
constexpr double TRIANGLE_LIMIT = 20000.0;
// The state mix is sampled every few frames, outside the measured time: its raycasts are no part of a frame.
constexpr int MIX_SAMPLE_FRAMES = 10;

// One platform frame of a level with 30 berries on the bush, as the game runs it on the given backend: events
// and the stepped clock, the engine's frame (logic, routines, physics, tweens, UI) and, offscreen, drawing
// and waiting for llvmpipe. For the two-core figure run
//   LP_NUM_THREADS=2 taskset -c 0,1 bench_level --benchmark_filter=LevelFrame/offscreen
void LevelFrame(benchmark::State& state, const std::string& backend, double targetMs) {
    std::unique_ptr<CrowdedLevel> level;
    try {
        level = std::make_unique<CrowdedLevel>(backend);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine::RenderSystem& render = level->Renderer();
    FrameReport frames;
    double berries = 0.0;
    double triangles = 0.0;
    double mostTriangles = 0.0;
    double drawCalls = 0.0;
    CrowdedLevel::StateMix mix;
    int mixSamples = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        level->RunFrame();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(elapsed.count());
        frames.Add(elapsed.count() * 1000.0);
        berries += level->BerriesOnBush();
        const auto& stats = render.LastStats();
        triangles += static_cast<double>(stats.triangles);
        mostTriangles = std::max(mostTriangles, static_cast<double>(stats.triangles));
        drawCalls += static_cast<double>(stats.drawCalls);
        if (frames.Count() % MIX_SAMPLE_FRAMES == 0) {
            const CrowdedLevel::StateMix sample = level->States();
            mix.flowers += sample.flowers;
            mix.ripe += sample.ripe;
            mix.rotten += sample.rotten;
            ++mixSamples;
        }
        if (!level->IsPicking()) {
            state.SkipWithError("the level left its picking phase during the measurement");
            return;
        }
    }
    const double count = static_cast<double>(state.iterations());
    std::string label = frames.Report(state, targetMs);
    state.counters["berries"] = berries / count;
    if (mixSamples > 0) {
        state.counters["flowers"] = static_cast<double>(mix.flowers) / mixSamples;
        state.counters["ripe"] = static_cast<double>(mix.ripe) / mixSamples;
        state.counters["rotten"] = static_cast<double>(mix.rotten) / mixSamples;
    }
    if (render.HasContext()) {
        state.counters["triangles"] = triangles / count;
        state.counters["triangles_max"] = mostTriangles;
        state.counters["draw_calls"] = drawCalls / count;
        label += fmt::format("; at most {} triangles, limit {} {}", mostTriangles, TRIANGLE_LIMIT,
                             mostTriangles < TRIANGLE_LIMIT ? "met" : "MISSED");
    }
    state.SetLabel(label);
}

// 50 s of game time on the null backend, 10 s offscreen: each sees whole generations of berries pass through
// all their states.
BENCHMARK_CAPTURE(LevelFrame, null, std::string("null"), 0.2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000);
BENCHMARK_CAPTURE(LevelFrame, offscreen, std::string("offscreen"), 10.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

} // namespace
