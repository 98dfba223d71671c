/*
 * Times a first run from engine construction to the garden scene's own first frame, ten times
 * over. Each iteration builds a fresh backend, engine and script runner over an emptied data
 * folder, composes the game, then polls, runs and presents frames until the garden is active.
 * Google Benchmark gets the timings, while a separate steady clock tracks the slowest run, which
 * is held against the budget.
 */
#include "engine/core/ApplicationServices.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NullBackend.h"
#include "engine/platform/ScriptRunner.h"
#include "main/app/GameBootstrap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What a player waits for on a first run: the engine on the null backend, the content, the application's
// start-up, the loading screen and the frames up to the garden scene's first frame.
constexpr double BUDGET_MILLISECONDS = 150.0;
// Bounds the wait, so a start-up that never reaches the garden ends with an error instead of
// hanging.
constexpr int MAX_FRAMES = 600;

void StartUpToTheGardensFirstFrame(benchmark::State& state) {
    const fs::path dataDir = fs::temp_directory_path() / "orvanta-bench-startup";
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Leftover data would turn the next iteration into a later run, so it goes while the timer
        // is paused.
        fs::remove_all(dataDir);
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        {
            engine::NullBackend backend;
            engine::Engine engine;
            engine.application().SetDataPath(dataDir.string());
            backend.Create(engine);
            std::ostringstream out;
            engine::ScriptRunner& runner = engine.AddSystem(std::make_unique<engine::ScriptRunner>(out));
            ov::main::GameBootstrap::Compose(engine, runner);
            int frames = 0;
            while (engine.scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN && frames < MAX_FRAMES) {
                backend.PollEvents(engine);
                engine.RunOneFrame();
                backend.Present(engine);
                ++frames;
            }
            // The garden's first frame of its own.
            backend.PollEvents(engine);
            engine.RunOneFrame();
            if (engine.scenes().ActiveSceneIndex() != engine::BuildIndex::GARDEN) {
                state.SkipWithError("the garden scene never opened");
            }
            // The extra frame counts too: 40 passes of the loop report 41.
            state.counters["frames"] = frames + 1;
            const double elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            slowest = std::max(slowest, elapsed);
            // Paused before the scope closes, so the destructors of the engine and backend stay
            // untimed as well.
            state.PauseTiming();
            backend.Destroy(engine);
            engine.Quit();
        }
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
    // One slow run is enough to fail: nine at 100 ms and one at 160 ms exceed the budget.
    if (slowest > BUDGET_MILLISECONDS) {
        state.SkipWithError(("start-up took " + std::to_string(slowest) + " ms, over the budget").c_str());
    }
    fs::remove_all(dataDir);
}

BENCHMARK(StartUpToTheGardensFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
